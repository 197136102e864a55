`timescale 1ns/1ns
// Expression widths: C++ computes in 64 bits, Verilog at the width of the expression's context.
// The carry of a + b is lost in an 8-bit context and kept in a 9-bit one; ~a, a - b and a << 1
// leave no bits above the width to compare, print or test.
module top;
  reg [7:0] a, b;
  reg b1, b2;
  wire [7:0] avg8;
  wire [8:0] avg9;
  wire differs, inverted, shifted;
  wire [7:0] mixed;
  reg failed;

  assign avg8 = (a + b) >> 1;
  assign avg9 = (a + b) >> 1;
  assign differs = (b - a) != 8'd156;
  assign inverted = ~a == 8'hed;
  assign shifted = (8'h81 << 1) !== 8'h02;
  assign mixed = (a + b) >> 1 + (a - b) % 8'd7;

  initial begin
    failed = 0;
    a = 8'd200; b = 8'd100; b1 = 1; b2 = 0;
    #1 $display("avg8 %0d avg9 %0d differs %b inverted %b shifted %b mixed %0d", avg8, avg9, differs, inverted,
                shifted, mixed);
    if (avg8 !== 8'd22 || avg9 !== 9'd150 || differs !== 1'b0 || shifted !== 1'b0) failed = 1;
    $display("sum %0d wide sum %0d diff %0d inverse %0d", a + b, a + b + 9'd0, b - a, ~a);
    if (~(b1 ^ b2)) begin
      $display("xnor of 1 and 0 is true");
      failed = 1;
    end else
      $display("xnor of 1 and 0 is false");
    a = 8'h12;
    #1 $display("avg8 %0d avg9 %0d differs %b inverted %b", avg8, avg9, differs, inverted);
    if (inverted !== 1'b1) failed = 1;
    b1 = 0;
    if (~(b1 ^ b2)) $display("xnor of 0 and 0 is true"); else failed = 1;
    if (a - 8'h13) $display("a - 19 is not zero"); else failed = 1;
    if ((a - 8'h12) == 0 && (a + 8'hee) == 8'h0 && (a + 8'hee) != 0) $display("a + 238 is zero at 8 bits, not at 32"); else failed = 1;
    if (failed) $display("FAILED"); else $display("PASSED");
    $finish;
  end
endmodule
