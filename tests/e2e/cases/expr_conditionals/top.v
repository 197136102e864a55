`timescale 1ns/1ns
// Conditionals: a 4-to-1 multiplexer of nested conditionals, branches of different widths and
// of literals, a conditional inside an operator, a net declared with a conditional driver, and
// conditions read as values.
module top;
  reg [1:0] sel;
  reg [7:0] a, b, c, d;
  reg [3:0] n;
  reg s;
  wire [7:0] mux, narrow_branch, half, clipped;
  wire [8:0] wide_sum;
  wire [7:0] picked = s ? a - b : n;
  reg failed;

  assign mux = sel >= 2'd2 ? (sel == 2'd3 ? d : c) : (sel == 2'd1 ? b : a);
  assign narrow_branch = s ? n : 8'hf0;
  assign half = (s ? a : 0) >> 1;
  assign clipped = (a > b ? a - b : 8'd0) + (s ? 8'd1 : 8'd2);
  assign wide_sum = s ? a + b : c + d;

  initial begin
    failed = 0;
    a = 8'd10; b = 8'd200; c = 8'd30; d = 8'd250; n = 4'd9; s = 0;
    for (sel = 0; sel < 3; sel = sel + 1) #1 $display("sel %0d mux %0d", sel, mux);
    sel = 3;
    #1 $display("sel %0d mux %0d", sel, mux);
    if (mux !== 8'd250) failed = 1;
    $display("s=0: narrow %h half %0d clipped %0d wide %0d picked %0d", narrow_branch, half, clipped, wide_sum,
             picked);
    if (narrow_branch !== 8'hf0 || wide_sum !== 9'd280 || picked !== 8'd9) failed = 1;
    s = 1;
    #1 $display("s=1: narrow %h half %0d clipped %0d wide %0d picked %0d", narrow_branch, half, clipped, wide_sum,
                picked);
    if (narrow_branch !== 8'h09 || half !== 8'd5 || wide_sum !== 9'd210 || picked !== 8'd66) failed = 1;
    a = 8'd255; b = 8'd1;
    #1 $display("a=255: half %0d clipped %0d wide %0d value %0d", half, clipped, wide_sum, s ? a + b : a - b);
    if (half !== 8'd127 || clipped !== 8'd255 || wide_sum !== 9'd256) failed = 1;
    if (failed) $display("FAILED"); else $display("PASSED");
    $finish;
  end
endmodule
