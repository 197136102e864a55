`timescale 1ns/1ns
// Arithmetic in a module whose widths are set by parameters: an instance that makes the result
// wider than 64 bits while the operands are not keeps every bit (a full product, a carry out).
module arith #(parameter W = 8) (input [W-1:0] a, b, output [2*W-1:0] p, output signed [2*W-1:0] sp,
                                output [W-1:0] s, output co);
  assign p = a * b;
  assign sp = $signed(a) * $signed(b);
  assign {co, s} = a + b;
endmodule

module top;
  reg [71:0] a, b;
  wire [15:0] p8;
  wire signed [15:0] sp8;
  wire [7:0] s8;
  wire co8;
  wire [127:0] p64;
  wire signed [127:0] sp64;
  wire [63:0] s64;
  wire co64;
  wire [79:0] p40;
  wire signed [79:0] sp40;
  wire [39:0] s40;
  wire co40;
  wire [143:0] p72;
  wire signed [143:0] sp72;
  wire [71:0] s72;
  wire co72;
  arith #(.W(8)) u8(.a(a[7:0]), .b(b[7:0]), .p(p8), .sp(sp8), .s(s8), .co(co8));
  arith #(.W(64)) u64(.a(a[63:0]), .b(b[63:0]), .p(p64), .sp(sp64), .s(s64), .co(co64));
  arith #(.W(40)) u40(.a(a[39:0]), .b(b[39:0]), .p(p40), .sp(sp40), .s(s40), .co(co40));
  arith #(.W(72)) u72(.a(a), .b(b), .p(p72), .sp(sp72), .s(s72), .co(co72));
  initial begin
    a = 72'hff_ffff_ffff_ffff_fff0;
    b = 72'h10_ffff_ffff_ffff_ff21;
    #1;
    $display("%h %0d %h %b", p8, sp8, s8, co8);
    $display("%h %0d %h %b", p64, sp64, s64, co64);
    $display("%h %0d %h %b", p40, sp40, s40, co40);
    $display("%h %0d %h %b", p72, sp72, s72, co72);
  end
endmodule
