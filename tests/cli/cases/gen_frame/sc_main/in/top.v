module leaf(input x);
endmodule
module top(clk, q);
  input clk;
  output [7:0] q;
  reg [7:0] q;
  wire w;
  reg r;
  reg [3:0] mem [0:15];
  integer n;
endmodule
