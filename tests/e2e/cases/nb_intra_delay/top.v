// Non-blocking assignments with intra-assignment delays: the value is taken at once, written
// later, the process goes on, and two pending writes to one target land in order.
`timescale 1ns/1ns
module top;
  reg clk;
  reg [7:0] d, q, w;
  initial begin
    clk = 0;
    forever #10 clk = ~clk;
  end
  always @(posedge clk) q <= #3 d;
  // Level-sensitive processes also run once at the start: the guard keeps that run silent.
  always @(q) if ($time > 0) $display("q=%0d at %0t", q, $time);
  always @(w) if ($time > 0) $display("w=%0d at %0t", w, $time);
  initial begin
    d = 5;
    w <= #5 1;
    w <= #3 2;
    #1 w <= #4 3;
    $display("went on at %0t", $time);
    #14 d = 7;
    #20 d = 9;
    #30 $finish;
  end
endmodule
