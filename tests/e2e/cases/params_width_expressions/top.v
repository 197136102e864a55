`timescale 1ns/1ns
// Expressions in modules whose widths are parameters that the instance sets: literals and
// a minus applied at the instance's width, signed shift counts of a width of parameters,
// conditionals of big branches, concatenations as conditions, powers and logical shifts of
// signed constants (reduced by the differential tester).
module tmpl_178 #(parameter W_r3 = 1, parameter WT = 8) (input signed [W_r3 - 1:0] r3, output [WT-1:0] y);
  assign y = (31'sb1000000000000000000000000000000 >>> r3);
endmodule
module tmpl_49 #(parameter WT = 100) (output [WT-1:0] y);
  assign y = -96'o35650156242052163201467044330733;
endmodule
module tmpl_253 #(parameter W_r2 = 113, parameter WT = 36) (input [W_r2 - 1:0] r2, output [WT-1:0] y);
  assign y = ((2147483647 ? 65'o3745037333334702743346 : -100'sh0) > r2);
endmodule
module tmpl_171 #(parameter WT = 74) (output signed [WT-1:0] y);
  assign y = ~(63'h32102b9ee35b3c2d);
endmodule
module tmpl_94 #(parameter W_r0 = 128, parameter W_r1 = 63, parameter WT = 31) (input [W_r0 - 1:0] r0, input signed [W_r1 - 1:0] r1, output signed [WT-1:0] y);
  assign y = ((r0[71:61] ? (r0 === r1) : -(r0)) >>> 200);
endmodule
module tmpl_269 #(parameter W_r4 = 65, parameter WT = 7) (input [W_r4 - 1 + 2:2] r4, output [WT-1:0] y);
  assign y = (r4 ~^ (r4 ? -106'o0 : 90'h1ffffffffffffffffffffff));
endmodule
module tmpl_51 #(parameter W_r6 = 128, parameter WT = 100) (input signed [W_r6 - 1:0] r6, output [WT-1:0] y);
  assign y = ({r6} ? r6 : r6);
endmodule
module tmpl_123 #(parameter W_r8 = 31, parameter W_r10 = 128, parameter WT = 1) (input signed [W_r8 - 1:0] r8, input [W_r10 - 1:0] r10, output signed [WT-1:0] y);
  assign y = ({r10, r8[17]} ? r8[30:17] : r8[24]);
endmodule
module tmpl_88 #(parameter W_r4 = 99, parameter W_r6 = 1, parameter WT = 100) (input [W_r4 - 1:0] r4, input [W_r6 - 1:0] r6, output [WT-1:0] y);
  assign y = ({r4} ? r6 : r4[31 -: 13]);
endmodule
module tmpl_107 #(parameter W_r9 = 65, parameter W_r12 = 31, parameter WT = 33) (input [W_r9 - 1:0] r9, input signed [W_r12 - 1 + 5:5] r12, output [WT-1:0] y);
  assign y = ({r9, r12[9 +: 14]} ? r12 : r12);
endmodule
module tmpl_89 #(parameter W_r0 = 65, parameter W_r3 = 1, parameter WT = 64) (input [W_r0 - 1:0] r0, input [W_r3 - 1:0] r3, output [WT-1:0] y);
  assign y = ({4{r3, r0[64 -: 49]}} ? r0 : r0);
endmodule
module tmpl_266 #(parameter WT = 128) (output signed [WT-1:0] y);
  assign y = ('sb11100001000011000110110000010011 >> 33);
endmodule
module tmpl_63 #(parameter W_r7 = 89, parameter WT = 77) (input [W_r7 - 1:0] r7, output [WT-1:0] y);
  assign y = (65'sh10000000000000000 ? 'sh80000000 : r7[39]);
endmodule
module tmpl_1 #(parameter W_r7 = 65, parameter WT = 109) (input signed [W_r7 - 1 + 8:8] r7, output signed [WT-1:0] y);
  assign y = (r7 ** 5);
endmodule
module top;
  reg signed r3_178;
  wire [7:0] t178;
  wire [99:0] t49;
  reg [112:0] r2_253;
  wire [35:0] t253;
  wire signed [73:0] t171;
  reg [127:0] r0_94;
  reg signed [62:0] r1_94;
  wire signed [30:0] t94;
  reg [66:2] r4_269;
  wire [6:0] t269;
  reg signed [127:0] r6_51;
  wire [99:0] t51;
  reg signed [30:0] r8_123;
  reg [127:0] r10_123;
  wire signed t123;
  reg [98:0] r4_88;
  reg r6_88;
  wire [99:0] t88;
  reg [64:0] r9_107;
  reg signed [35:5] r12_107;
  wire [32:0] t107;
  reg [64:0] r0_89;
  reg r3_89;
  wire [63:0] t89;
  wire signed [127:0] t266;
  reg [88:0] r7_63;
  wire [76:0] t63;
  reg signed [72:8] r7_1;
  wire signed [108:0] t1;
  tmpl_178 #(.W_r3(1), .WT(8)) u178(.r3(r3_178), .y(t178));
  tmpl_49 #(.WT(100)) u49(.y(t49));
  tmpl_253 #(.W_r2(113), .WT(36)) u253(.r2(r2_253), .y(t253));
  tmpl_171 #(.WT(74)) u171(.y(t171));
  tmpl_94 #(.W_r0(128), .W_r1(63), .WT(31)) u94(.r0(r0_94), .r1(r1_94), .y(t94));
  tmpl_269 #(.W_r4(65), .WT(7)) u269(.r4(r4_269), .y(t269));
  tmpl_51 #(.W_r6(128), .WT(100)) u51(.r6(r6_51), .y(t51));
  tmpl_123 #(.W_r8(31), .W_r10(128), .WT(1)) u123(.r8(r8_123), .r10(r10_123), .y(t123));
  tmpl_88 #(.W_r4(99), .W_r6(1), .WT(100)) u88(.r4(r4_88), .r6(r6_88), .y(t88));
  tmpl_107 #(.W_r9(65), .W_r12(31), .WT(33)) u107(.r9(r9_107), .r12(r12_107), .y(t107));
  tmpl_89 #(.W_r0(65), .W_r3(1), .WT(64)) u89(.r0(r0_89), .r3(r3_89), .y(t89));
  tmpl_266 #(.WT(128)) u266(.y(t266));
  tmpl_63 #(.W_r7(89), .WT(77)) u63(.r7(r7_63), .y(t63));
  tmpl_1 #(.W_r7(65), .WT(109)) u1(.r7(r7_1), .y(t1));
  initial begin
    r3_178 = 1'd1;
    r2_253 = 113'h8b5f5b_b6cca7a241d00d70e4c839;
    r0_94 = 128'o1700525074556370267066707245425347143762474;
    r1_94 = 63'h7fffffffffffffff;
    r4_269 = 65'h10000000000000000;
    r6_51 = 128'o2000000000000000000000000000000000000000000;
    r8_123 = 31'd863475446;
    r10_123 = 128'hf75a6c8d7ce279f07d878_df55858e0f8;
    r4_88 = 99'o40000000000000000_0000000000000000;
    r6_88 = 1'd1;
    r9_107 = 65'h5e3_89e74f2cc4474;
    r12_107 = 31'o73123670;
    r0_89 = 65'h0;
    r3_89 = 1'b1;
    r7_63 = 89'h0;
    r7_1 = 65'h222eb0d_44f85441d;
    #1;
    $display("178 %h %0d", t178, t178);
    $display("49 %h %0d", t49, t49);
    $display("253 %h %0d", t253, t253);
    $display("171 %h %0d", t171, t171);
    $display("94 %h %0d", t94, t94);
    $display("269 %h %0d", t269, t269);
    $display("51 %h %0d", t51, t51);
    $display("123 %h %0d", t123, t123);
    $display("88 %h %0d", t88, t88);
    $display("107 %h %0d", t107, t107);
    $display("89 %h %0d", t89, t89);
    $display("266 %h %0d", t266, t266);
    $display("63 %h %0d", t63, t63);
    $display("1 %h %0d", t1, t1);
  end
endmodule
