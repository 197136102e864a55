`timescale 1ns/1ns
// A conditional inside a conditional: its branches are as wide as the outer conditional's
// other branch makes the whole (c ? (d ? x : y) : wide computes x and y as wide as `wide`).
module top;
  reg signed [127:0] r6;
  reg [7:0] a8, b8;
  reg c, d;
  reg [75:0] t76, n76;
  reg [7:0] t8;
  wire [7:0] w8 = c ? (d ? (a8 + b8) >> 1 : 8'd0) : 9'd0;
  wire [7:0] v8 = c ? (d ? 8'd1 : (d ? 8'd0 : (a8 + b8) >> 1)) : 9'd0;
  initial begin
    r6 = 128'o114132416157425_4130444400502505024371011314;
    a8 = 200;
    b8 = 100;
    c = 1;
    d = 1;
    #1;
    t76 = c ? (d ? (-1000 % r6[89:63]) : r6[67:39]) : 111'sh3fffffffffffffffffffffffffff;
    n76 <= c ? (d ? (-1000 % r6[89:63]) : r6[67:39]) : 111'sh3fffffffffffffffffffffffffff;
    t8 = c ? (d ? (a8 + b8) >> 1 : 8'd0) : 9'd0;
    #1;
    $display("%h %h %h %h", t76, n76, t8, w8);
    d = 0;
    #1;
    $display("%h", v8);
  end
endmodule
