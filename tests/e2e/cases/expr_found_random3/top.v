`timescale 1ns/1ns
// Expressions that the differential tester reduced from random modules, printed as they stand
// or compared: each printed a value other than Icarus's.
module top;
  localparam L3 = -8;
  reg signed [31:0] r7;
  reg signed [63:0] s64;
  reg [127:0] r6;
  reg signed [127:0] s6;
  reg [99:0] t;
  reg signed [63:0] m64;
  reg signed s1;
  reg [2:0] r3;
  integer n0;
  reg signed [1:0] m1;
  wire signed [5:0] t6 = -64'sd9223372036854775808;
  localparam signed [63:0] M = -64'sd9223372036854775808;
  initial begin
    r7 = 32'b10000000000000000000000000000000;
    s64 = -64'sd5;
    r6 = 128'h7b484a69f75a3b2b3410098e20c7571;
    s6 = -128'sd3;
    #1;
    // A logical shift of a signed 64-bit value is signed again.
    t = (L3 >> r7) > 64'sd15894777588689135904;
    $display("%0d %0d %0d", t, (s64 >> 1) < 0, (s64 >> 1) / -64'sd2);
    // Parts of more than 64 bits print every bit.
    $display("%h %0d", r6[21 +: 102], r6[21 +: 102]);
    $display("%h %0d %b", r6[102:29], s6[127:1], s6[100 -: 70]);
    // -(-2^63) is -2^63 in 64 signed bits.
    m64 = -64'sd9223372036854775808;
    $display("%0d %0d %0d %0d %0d", t6, m64, M, -64'sd9223372036854775808 > -7, -64'sd9223372036854775808);
    // The complement of a one-bit signed 0 is -1.
    s1 = 0;
    r3 = {3{(~(-1'sh0) >>> 64)}};
    $display("%b %b %0d %0d", r3, {3{(s1 ~^ 1'sb0) >>> 2}}, (~s1) < 0, $signed(~s1 ^ 1'sb0) / 2'sd1);
    // The most negative integer divided by -1 is itself: its sign fills a shift.
    n0 = 32'h8000_0000;
    m1 = -1;
    $display("%0d %0d", (n0 / m1) >>> 31, (n0 / m1) < 0);
  end
endmodule
