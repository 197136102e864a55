`timescale 1ns/1ns
// Signed arithmetic, comparison and shifts: an expression is signed only when all its operands
// are; >> is logical and >>> arithmetic on a signed value; $signed and $unsigned choose.
module top;
  reg signed [7:0] a, b;
  reg [7:0] u;
  reg [2:0] n;
  wire signed [15:0] sum, prod, quot, rem;
  wire [15:0] mixed, cast_u, cast_s, logical, arith, arith_u, neg;
  wire less, less_mixed, less_cast, greater_lit;
  reg failed;

  assign sum = a + b;
  assign prod = a * b;
  assign quot = a / b;
  assign rem = a % b;
  assign mixed = a + u;
  assign cast_u = $unsigned(a) + u;
  assign cast_s = $signed(u) + a;
  assign logical = a >> n;
  assign arith = a >>> n;
  assign arith_u = u >>> n;
  assign neg = -a;
  assign less = a < b;
  assign less_mixed = a < u;
  assign less_cast = a < $signed(u);
  assign greater_lit = a > -8'sd3;

  task show;
    $display("a=%0d b=%0d u=%0d n=%0d: sum %0d prod %0d quot %0d rem %0d mixed %h cast %h %h", a, b, u, n, sum, prod,
             quot, rem, mixed, cast_u, cast_s);
  endtask

  task show_shifts;
    $display("  >> %h >>> %h >>>u %h neg %h less %b mixed %b cast %b > -3 %b", logical, arith, arith_u, neg, less,
             less_mixed, less_cast, greater_lit);
  endtask

  initial begin
    failed = 0;
    a = -8'sd20; b = 8'sd6; u = 8'd200; n = 2;
    #1 show;
    show_shifts;
    if (sum !== -16'sd14 || quot !== -16'sd3 || rem !== -16'sd2 || arith !== 16'hfffb || logical !== 16'h3ffb)
      failed = 1;
    if (less !== 1 || less_mixed !== 0 || less_cast !== 0) failed = 1;
    a = 8'sd100; b = -8'sd7; u = 8'd3; n = 7;
    #1 show;
    show_shifts;
    if (prod !== -16'sd700 || mixed !== 16'd103 || greater_lit !== 1'b1) failed = 1;
    a = -8'sd128; b = -8'sd1; u = 8'd128; n = 0;
    #1 show;
    show_shifts;
    $display("printed: %0d %0d %0d %0d", a + b, a * b, a >>> 1, $unsigned(a) >> 1);
    if (failed) $display("FAILED"); else $display("PASSED");
    $finish;
  end
endmodule
