// An ALU with parameters whose defaults depend on each other.
module alu #(parameter W = 8, parameter OPS = 4, parameter MSB = W) (a, b, op, y, flag);
  input [W-1:0] a;
  input [W-1:0] b;
  input [1:0] op;
  output [W-1:0] y;
  output flag;
endmodule
