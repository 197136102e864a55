`timescale 1ns/1ns
// Values written into targets of the other signedness or kind: $signed and $unsigned results,
// conditionals mixing a signed and an unsigned branch, function arguments of the other
// signedness, indexed part selects whose base and width match the declared bounds, and the
// parts of a concatenation target of another signedness or size class than the temporary.
module top;
  reg clk, c;
  reg [31:0] f, ru;
  reg signed [7:0] sa, sm;
  wire signed [15:0] sw = c ? sa : 8'd200;
  reg [15:0] yu;
  wire signed [15:0] ws;
  reg signed [31:0] rs;
  reg [11:4] r;
  reg [0:7] up;
  reg [7:0] a;
  reg signed [7:0] s8;
  reg [7:0] u8;
  reg [99:0] w100;
  reg signed [69:0] s70;
  integer i;

  function signed [15:0] widen;
    input signed [7:0] v;
    widen = v;
  endfunction

  function [15:0] zero;
    input [7:0] v;
    zero = v;
  endfunction

  assign ws = yu;
  always @(posedge clk) ru <= $signed(f[11:0]);
  always @(posedge clk) rs <= $unsigned(sa);
  always @(posedge clk) sm <= c ? sa : 8'd200;
  always @(posedge clk) {s8, u8} <= 16'hf00f;

  initial begin
    clk = 0;
    c = 0;
    f = 32'h0000_0800;
    sa = -8'sd5;
    yu = 16'hfff0;
    a = 8'hf0;
    #1 clk = 1;
    #1 $display("%h %h %h %h %h", ru, rs, sm, sw, ws);
    c = 1;
    clk = 0;
    #1 clk = 1;
    #1 $display("%h %h", sm, sw);
    $display("%0d %0d %0d", widen(a), widen(8'hf0), zero(sa));
    r = 0;
    r[11 -: 4] = 4'hf;
    up = 0;
    up[0 +: 7] = 7'h7f;
    $display("%h %h %h %h", r, up, r[11 -: 4], up[0 +: 7]);
    $display("%h %h", s8, u8);
    {s70, w100[9:0]} = 80'hffff_0000_0000_0000_0123;
    {i, s8} = 40'h12_3456_7880;
    $display("%h %h %h %0d", s70, w100[9:0], s8, i);
  end
endmodule
