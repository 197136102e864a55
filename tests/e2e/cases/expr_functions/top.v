`timescale 1ns/1ns
// User functions called from a continuous assignment, a net declaration and a process; their
// arguments are sized by the formals, and a function with a loop computes a factorial.
module top;
  reg [7:0] a, b;
  reg clk;
  reg [7:0] acc;
  wire [7:0] avg;
  wire [8:0] avg9;
  wire flag;
  wire [7:0] twice = average(a, a) + average(b, b);
  reg failed;

  function [7:0] average;
    input [7:0] x;
    input [7:0] y;
    average = (x + y + 9'd0) >> 1;
  endfunction

  function [8:0] carry_sum;
    input [8:0] x;
    input [8:0] y;
    carry_sum = x + y;
  endfunction

  function low_bit;
    input [7:0] v;
    low_bit = v;
  endfunction

  function [15:0] factorial;
    input [3:0] n;
    integer k;
    begin
      factorial = 1;
      for (k = 2; k <= n; k = k + 1) factorial = factorial * k;
    end
  endfunction

  assign avg = average(a, b);
  assign avg9 = carry_sum(a, b) >> 1;
  assign flag = low_bit(a + b);

  always @(posedge clk) acc <= average(acc, a) + 1;

  initial begin
    failed = 0;
    clk = 0; acc = 0;
    a = 200; b = 100;
    #1 $display("avg %0d avg9 %0d flag %b twice %0d fact %0d", avg, avg9, flag, twice, factorial(5));
    if (avg !== 8'd150 || avg9 !== 9'd150 || flag !== 1'b0 || twice !== 8'd44 || factorial(5) !== 16'd120) failed = 1;
    repeat (4) begin
      #1 clk = 1;
      #1 clk = 0;
      $display("acc %0d", acc);
    end
    a = 7; b = 250;
    #1 $display("avg %0d avg9 %0d flag %b call %0d", avg, avg9, flag, average(a + b, b));
    if (flag !== 1'b1 || avg9 !== 9'd128) failed = 1;
    if (failed) $display("FAILED"); else $display("PASSED");
    $finish;
  end
endmodule
