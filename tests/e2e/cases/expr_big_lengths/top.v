`timescale 1ns/1ns
// Big values whose C++ length is not their width: a product, quotient, remainder or bitwise
// and that is zero, complemented (~, ~^); a value narrower than its context shifted left past
// its own width.
module pass63(input [62:0] a, output [62:0] y);
  assign y = a;
endmodule

module top;
  parameter [6:0] P = 7'h1;
  reg [99:0] big, one;
  reg [92:0] zero93;
  reg [30:0] w2;
  reg [64:0] r65;
  reg [7:0] ix;
  reg c;
  reg [63:0] q1, q2;
  reg signed [62:0] s63;
  reg [127:0] x128;
  wire [62:0] p63;
  reg signed [5:93] n89;
  reg [88:0] u89;
  reg [7:0] k;
  wire signed [127:0] sh1;
  wire [127:0] sh2, sh3;

  pass63 u(.a((P * zero93) ~^ w2[12]), .y(p63));
  assign sh1 = n89 <<< k;
  assign sh2 = u89 << k;
  assign sh3 = (u89 + 1'b1) << k;

  initial begin
    big = 100'h7fffffffff_fffffffffffffff;
    one = 1;
    zero93 = 0;
    w2 = 0;
    r65 = 65'h4f511971531b495b;
    ix = 70;
    c = 0;
    n89 = 89'o11070234261521307450524307560;
    u89 = 89'h1_0000_0000_0000_0000_0003;
    k = 123;
    #1;
    q1 <= ~(one[1 -: 1] / big);
    q2 <= ~(one % big[98:0]);
    s63 <= ~(32'b1111011001111111011100010000110 & (c ? 65'h1ffffffffffffffff : {64'd0, r65[ix]}));
    x128 = ~(zero93 * big);
    #1;
    $display("%h %h %h %h", q1, q2, s63, x128);
    $display("%h", p63);
    $display("%h %h %h", sh1, sh2, sh3);
    k = 90;
    #1;
    $display("%h %h %h", sh1, sh2, sh3);
    k = 200;
    #1;
    $display("%h %h %h", sh1, sh2, sh3);
  end
endmodule
