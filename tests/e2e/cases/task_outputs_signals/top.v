// Task outputs and inouts written back to registers that other processes read (signals): the
// statements after the call read the new values, as after a blocking assignment; also through
// dotted names into an instance.
module leaf;
  reg [7:0] q = 0;
  reg [7:0] seen = 0;
  always @(q) seen = q;
endmodule

module top;
  reg clk = 0;
  always #5 clk = ~clk;
  reg [7:0] acc = 0, snap = 0;
  reg [3:0] hi, lo;
  reg [7:0] mem [0:1];
  wire [7:0] sum = acc + snap;
  leaf s();

  task split(input [7:0] x, output [3:0] h, output [3:0] l);
    begin
      h = x[7:4];
      l = x[3:0];
    end
  endtask
  task add(inout [7:0] a, input [7:0] b);
    a = a + b;
  endtask
  function [7:0] peek(input dummy);
    peek = acc ^ snap;
  endfunction

  always @(posedge clk) begin
    add(acc, 8'd3);
    split(acc, hi, lo);
    add(mem[1], acc);
    snap <= peek(0);
  end

  initial begin
    mem[1] = 0;
    #42 $display("acc=%0d snap=%0d sum=%0d hi=%0d lo=%0d mem=%0d", acc, snap, sum, hi, lo, mem[1]);
    s.q = 7;
    $display("q=%0d", s.q);
    add(s.q, 8'd33);
    $display("q=%0d", s.q);
    #1 $display("seen=%0d", s.seen);
    if (acc == 12 && snap == 0 && lo == 12 && mem[1] == 30 && s.seen == 40) $display("PASSED");
    else $display("FAILED");
    $finish;
  end
endmodule
