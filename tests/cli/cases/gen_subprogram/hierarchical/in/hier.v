// Selects at the end of dotted names, indexed by the caller's names, a task called through an
// instance with an output that another process reads, and a template parameter read through it.
module leaf #(parameter N = 2);
  reg [7:0] mem [0:3];
  reg [7:0] q;
  task get(input [1:0] i, output [7:0] v);
    v = mem[i];
  endtask
endmodule

module top;
  leaf #(3) s();
  reg [7:0] v;
  reg [1:0] i;
  wire [7:0] w = v;
  initial begin
    i = 1;
    s.get(i, v);
    s.mem[i + 1] = s.mem[i] + v;
    s.q[i] = 1'b1;
    v = s.q[i+:2] + s.N;
  end
endmodule
