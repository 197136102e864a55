module unit #(parameter WIDTH = 8) (input clk, input [WIDTH-8:0] d);
  localparam HALF = 2;
endmodule
