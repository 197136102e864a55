// The ALU of the three-file hierarchy.
module alu #(parameter W = 8) (input [W-1:0] a, input [W-1:0] b, input [1:0] op, output reg [W-1:0] y,
                               output zero);
  always @(a or b or op)
    case (op)
      2'd0: y = a + b;
      2'd1: y = a - b;
      2'd2: y = a & b;
      default: y = a | b;
    endcase
  assign zero = y == 0;
endmodule
