`timescale 1ns/1ns
// Expressions that the differential tester (tests/difftest) reduced from random modules: each
// printed a value other than Icarus's, or gave C++ that did not compile.
module pass8(input [7:0] a, output [7:0] y);
  assign y = a;
endmodule

module pass68(input [67:0] a, output [67:0] y);
  assign y = a;
endmodule

module pass100(input [99:0] a, output [99:0] y);
  assign y = a;
endmodule

module top;
  parameter [63:0] P3 = 64'o1;
  parameter signed [63:0] P0 = 64'sd13336060891115146123;
  parameter [30:0] P1 = 31'o0;
  parameter P2 = -7;
  localparam signed [13:0] L3 = 14'so20000;
  localparam L4 = -8;
  localparam L5 = 1;
  reg [83:0] r3;
  reg [30:0] r31;
  reg [70:0] r8;
  reg [80:0] r0;
  reg [100:0] w2;
  reg [6:0] w0;
  integer n0;
  reg [52:0] r53;
  reg signed [7:0] r9;
  reg [15:0] r10;
  reg [55:0] r5;
  wire signed [7:0] w1 = r3;
  wire [7:0] t1, t2;
  wire [67:0] t3;
  wire [99:0] t4;
  wire t5;
  reg [7:0] t6;
  reg signed [30:0] t7;
  reg [64:0] t8;
  reg [127:0] t9;
  reg [30:0] t10;
  reg [62:0] t11;
  reg [95:0] t12;
  reg [62:0] t13;
  reg signed [64:0] r65;
  wire signed [67:0] w68 = r65 & r10[9];
  wire [96:0] w97 = r65 + r31;
  reg [127:0] r128;
  reg [32:0] r33;
  reg [31:0] t14;
  reg [6:0] t15;
  reg [62:0] t16;
  reg [22:0] t17;
  reg signed [99:0] t18, t19;
  reg [99:0] t20;

  function signed [30:0] f7;
    input signed [30:0] a;
    f7 = a;
  endfunction

  function [62:0] f16;
    input [62:0] a;
    f16 = a;
  endfunction

  function [30:0] f10;
    input [30:0] a;
    f10 = a;
  endfunction

  pass8 u1(.a(P3), .y(t1));
  pass8 u2(.a(r8[57:50]), .y(t2));
  pass68 u3(.a((P0 - P1) + r31), .y(t3));
  pass100 u4(.a(r9 - r53), .y(t4));
  assign t5 = !(r8[60 -: 14] & r0[65:10]);

  initial begin
    r3 = 84'o3742757671455537643460467641;
    r31 = 31'o7777777777;
    r8 = 71'h45_0123_4567_89ab_cdef;
    r0 = 81'h1_0000_0000_0000_0000_0400;
    w2 = 101'h1f_0f0f_0f0f_0f0f_0f0f_0f0f_0f0f;
    w0 = 7'h2a;
    n0 = 0;
    r53 = 53'o353623_071662026641;
    r9 = 8'o0;
    r10 = 16'h0200;
    r5 = 56'h12_3456_789a_bcde;
    #1;
    t6 = $unsigned(w1[7] << w1[0]);
    t7 = f7('shbd);
    t8 = $unsigned(65'so2000000000000000000000);
    t9 = w2 & (n0 ? 101'h1fdd4675d7c3444334b9ad4311 : -(w0[6:1]));
    t10 = f10(-64'he82707e912ad0f18);
    t11 <= r10[9] - L3;
    t12 = r10[9] ~^ L4;
    t13 = 'shcc901260c + r5;
    $display("%h %h %h %h %b", t1, t2, t3, t4, t5);
    $display("%h %0d %h %h", t6, t7, t8, t9);
    $display("%h %h %h", t10, t12, t13);
    $display("%h %h %h", r8[58:7] ** 4, 67'o242375527510052501451 << r0[10 +: 1], (r0[75 -: 25] ** r10[9 +: 2]));
    r65 = 65'h1b_4de190b716bf1fb;
    r33 = 33'h1_ffff_fffe;
    r128 = 128'h56abcf3fd0421c169e42a1d3bdbf942d;
    #1;
    t14 <= ~(r33[28]);
    t15 <= ~(w68[42 -: 2]);
    t16 = f16(~^(7) ~^ r128[50:29]);
    t17 = (255 ~^ r33[3:2]) < (w68[35 -: 25] ~^ 1'b0);
    t18 = w97[21:17] ** r10[9 +: 3];
    t19 = (P2 ^ -100'h0) + 'so367;
    t20 <= n0 - (-7 ? (-1'sh1 | r128[88:21]) : -(r31));
    #1 $display("%h %h %h %h %h", t11, t14, t15, t16, t17);
    $display("%h %h %h %b", t18, t19, t20, L5 <= -100);
  end
endmodule
