// Functions of each return type and tasks with inputs, outputs and inouts, called from a process.
module sub(input clk, input [7:0] a, output [7:0] y);
  reg [7:0] r;
  reg [1:0] c;
  function [7:0] inc;
    input [7:0] v;
    integer k;
    inc = v == 0 ? v : inc(v - 1) + 1;
  endfunction
  function signed [3:0] neg;
    input signed [3:0] v;
    neg = v;
  endfunction
  function parity;
    input [7:0] v;
    parity = v;
  endfunction
  function integer count;
    input [7:0] v;
    count = v;
  endfunction
  task swap;
    input [7:0] x;
    output [7:0] s;
    inout [1:0] n;
    reg t;
    begin if (x == 0) $finish; s = x; end
  endtask
  task tick;
    @(posedge clk);
  endtask
  always @(posedge clk) swap(a, r, c);
  initial tick;
endmodule
