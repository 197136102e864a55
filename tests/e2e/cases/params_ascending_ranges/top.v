`timescale 1ns/1ns
// Ranges with a bound of parameters, ascending in the instance ([7:W-1+7]): bits, parts and
// indexed parts read the bits the instance's order gives them (reduced by the differential
// tester).
module tmpl_126_8 #(parameter W_r9 = 128, parameter WT = 44) (input signed [7:W_r9 - 1 + 7] r9, output [WT-1:0] y);
  assign y = r9[86];
endmodule
module tmpl_154_8 #(parameter W_r9 = 128, parameter WT = 64) (input signed [7:W_r9 - 1 + 7] r9, output signed [WT-1:0] y);
  assign y = r9[72:84];
endmodule
module tmpl_235_8 #(parameter W_r9 = 128, parameter WT = 33) (input signed [7:W_r9 - 1 + 7] r9, output [WT-1:0] y);
  assign y = r9[28 +: 81];
endmodule
module tmpl_202_1 #(parameter W_r6 = 128, parameter WT = 64) (input signed [5:W_r6 - 1 + 5] r6, input [7:0] ix2, output signed [WT-1:0] y);
  assign y = r6[ix2];
endmodule
module tmpl_225_0 #(parameter W_r1 = 33, parameter WT = 63) (input [1:W_r1 - 1 + 1] r1, output [WT-1:0] y);
  assign y = r1[18 -: 6];
endmodule
module tmpl_269_17 #(parameter W_r0 = 100, parameter WT = 64) (input signed [7:W_r0 - 1 + 7] r0, input [7:0] ix2, output signed [WT-1:0] y);
  assign y = r0[ix2 -: 46];
endmodule
module tmpl_195_3 #(parameter W_r11 = 126, parameter WT = 63) (input [6:W_r11 - 1 + 6] r11, output [WT-1:0] y);
  assign y = r11[6 +: 56];
endmodule
module tmpl_127_15 #(parameter W_r5 = 72, parameter WT = 33) (input signed [1:W_r5 - 1 + 1] r5, output [WT-1:0] y);
  assign y = r5[1 +: 1];
endmodule
module top;
  reg signed [7:134] r9_126_8;
  wire [43:0] t126_126_8;
  reg signed [7:134] r9_154_8;
  wire signed [63:0] t154_154_8;
  reg signed [7:134] r9_235_8;
  wire [32:0] t235_235_8;
  reg signed [5:132] r6_202_1;
  reg [7:0] ix2_202_1;
  wire signed [63:0] t202_202_1;
  reg [1:33] r1_225_0;
  wire [62:0] t225_225_0;
  reg signed [7:106] r0_269_17;
  reg [7:0] ix2_269_17;
  wire signed [63:0] t269_269_17;
  reg [6:131] r11_195_3;
  wire [62:0] t195_195_3;
  reg signed [1:72] r5_127_15;
  wire [32:0] t127_127_15;
  tmpl_126_8 #(.W_r9(128), .WT(44)) u126(.r9(r9_126_8), .y(t126_126_8));
  tmpl_154_8 #(.W_r9(128), .WT(64)) u154(.r9(r9_154_8), .y(t154_154_8));
  tmpl_235_8 #(.W_r9(128), .WT(33)) u235(.r9(r9_235_8), .y(t235_235_8));
  tmpl_202_1 #(.W_r6(128), .WT(64)) u202(.r6(r6_202_1), .ix2(ix2_202_1), .y(t202_202_1));
  tmpl_225_0 #(.W_r1(33), .WT(63)) u225(.r1(r1_225_0), .y(t225_225_0));
  tmpl_269_17 #(.W_r0(100), .WT(64)) u269(.r0(r0_269_17), .ix2(ix2_269_17), .y(t269_269_17));
  tmpl_195_3 #(.W_r11(126), .WT(63)) u195(.r11(r11_195_3), .y(t195_195_3));
  tmpl_127_15 #(.W_r5(72), .WT(33)) u127(.r5(r5_127_15), .y(t127_127_15));
  initial begin
    r9_126_8 = 128'h26816f3b864705c893cd5547a537cfdb;
    r9_154_8 = 128'h26816f3b864705c893cd5547a537cfdb;
    r9_235_8 = 128'h26816f3b864705c893cd5547a537cfdb;
    r6_202_1 = 128'h4b68f40bbd304a229ae5b0243b72510e;
    ix2_202_1 = 22;
    r1_225_0 = 33'b111111111111111111111111111111111;
    r0_269_17 = 100'h9a1d5ca52f87ba3869da9cd_6f;
    ix2_269_17 = 91;
    r11_195_3 = 126'o66307341177660564_2570233513043020045122532;
    r5_127_15 = 72'o400000000000000000000000;
    #1;
    $display("126 %h %0d", t126_126_8, t126_126_8);
    $display("154 %h %0d", t154_154_8, t154_154_8);
    $display("235 %h %0d", t235_235_8, t235_235_8);
    $display("202 %h %0d", t202_202_1, t202_202_1);
    $display("225 %h %0d", t225_225_0, t225_225_0);
    $display("269 %h %0d", t269_269_17, t269_269_17);
    $display("195 %h %0d", t195_195_3, t195_195_3);
    $display("127 %h %0d", t127_127_15, t127_127_15);
  end
endmodule
