`timescale 1ns/100ps
// Continuous assignments with delays, one after another, and nets declared with a driver,
// delayed and not: each value appears its delay after what it reads changed.
module top;
  reg [7:0] a, b;
  wire [7:0] late;
  wire [7:0] slow;
  wire [7:0] slower;
  wire [7:0] now = a ^ b;
  wire [7:0] #2 soon = a + 1;
  reg failed;

  assign #5 late = a + b;
  assign #3 slow = a;
  assign #(1 + 1) slower = slow;

  task show;
    $display("%0t: now %0d soon %0d slow %0d slower %0d late %0d", $time, now, soon, slow, slower, late);
  endtask

  initial begin
    failed = 0;
    a = 1; b = 2;
    #10 show;
    a = 10;
    #1 show;
    #1.5 show;
    #1 show;
    #1 show;
    #1 show;
    #1 show;
    if (late !== 8'd12 || slow !== 8'd10 || slower !== 8'd10 || soon !== 8'd11 || now !== 8'd8) failed = 1;
    if (failed) $display("FAILED"); else $display("PASSED");
    $finish;
  end
endmodule
