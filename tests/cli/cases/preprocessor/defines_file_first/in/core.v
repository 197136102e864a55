module core(input clk, input rst, output reg [`WIDTH-1:0] q);
  always @(posedge clk)
    if (rst) q <= `_RESET_VALUE;
    else q <= q + 1;
endmodule
