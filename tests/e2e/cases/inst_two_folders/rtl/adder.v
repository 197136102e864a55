// An adder in the design's folder of modules.
module adder #(parameter W = 4) (input [W-1:0] a, input [W-1:0] b, output [W:0] s);
  assign s = a + b;
endmodule
