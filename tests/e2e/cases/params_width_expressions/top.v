`timescale 1ns/1ns
// Expressions in modules whose widths are parameters that the instance sets: literals and
// minus applied at the instance's width, signed shift counts of a width of parameters, and
// conditionals of big branches (reduced by the differential tester).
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
module top;
  reg signed r3;
  wire [7:0] t178;
  wire [99:0] t49;
  reg [112:0] r2;
  wire [35:0] t253;
  wire signed [73:0] t171;
  reg [127:0] r0;
  reg signed [62:0] r1;
  wire signed [30:0] t94;
  reg [66:2] r4;
  wire [6:0] t269;
  tmpl_178 #(.W_r3(1), .WT(8)) u178(.r3(r3), .y(t178));
  tmpl_49 #(.WT(100)) u49(.y(t49));
  tmpl_253 #(.W_r2(113), .WT(36)) u253(.r2(r2), .y(t253));
  tmpl_171 #(.WT(74)) u171(.y(t171));
  tmpl_94 #(.W_r0(128), .W_r1(63), .WT(31)) u94(.r0(r0), .r1(r1), .y(t94));
  tmpl_269 #(.W_r4(65), .WT(7)) u269(.r4(r4), .y(t269));
  initial begin
    r3 = 1'd1;
    r2 = 113'h8b5f5b_b6cca7a241d00d70e4c839;
    r0 = 128'o1700525074556370267066707245425347143762474;
    r1 = 63'h7fffffffffffffff;
    r4 = 65'h10000000000000000;
    #1;
    $display("178 %h %0d", t178, t178);
    $display("49 %h %0d", t49, t49);
    $display("253 %h %0d", t253, t253);
    $display("171 %h %0d", t171, t171);
    $display("94 %h %0d", t94, t94);
    $display("269 %h %0d", t269, t269);
  end
endmodule
