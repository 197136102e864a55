// A 4-bit counter with synchronous reset and enable.
module counter(clk, rst, en, q);
  input clk, rst, en;
  output [3:0] q;
  reg [3:0] q;

  always @(posedge clk)
    if (rst)
      q <= 4'b0000;
    else if (en)
      q <= q + 1;
endmodule
