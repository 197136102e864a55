// A 4-bit counter with synchronous reset and enable, and a carry out when it wraps.
module counter(clk, rst, en, q, carry);
  input clk, rst, en;
  output [3:0] q;
  output carry;
  reg [3:0] q;

  assign carry = en && q == 4'd15;

  always @(posedge clk)
    if (rst)
      q <= 4'd0;
    else if (en)
      q <= q + 1;
endmodule
