// Printing registers: unsigned and signed values of widths 1, 4, 8, 12 and 32 with automatic
// and minimal widths, a time variable and a real.
module top;
  reg u1; reg signed s1;
  reg [3:0] u4; reg signed [3:0] s4;
  reg [7:0] u8; reg signed [7:0] s8;
  reg [11:0] u12; reg signed [11:0] s12;
  reg [31:0] u32; integer s32;
  initial begin
    u1 = 1; s1 = 1; u4 = 5; s4 = -3; u8 = 5; s8 = -3; u12 = 5; s12 = -3; u32 = 5; s32 = -3;
    $display("%d %d %h %o %b|%0d %0d", u1, s1, u1, u1, u1, u1, s1);
    $display("%d %d %h %h %o %o %b %b", u4, s4, u4, s4, u4, s4, u4, s4);
    $display("%d %d %h %h %o %o %b %b", u8, s8, u8, s8, u8, s8, u8, s8);
    $display("%d %d %h %h %o %o %b %b", u12, s12, u12, s12, u12, s12, u12, s12);
    $display("%d %d %h %h %o %o %b %b", u32, s32, u32, s32, u32, s32, u32, s32);
    $display("%0d %0d %0h %0h %0o %0o %0b %0b", u32, s32, u32, s32, u32, s32, u32, s32);
    $display(u8, s8, " ", u12);
    $displayh(u8, " ", s8);
    $write("%0d%%", u4);
    $display;
    $finish;
  end
endmodule
