`timescale 10ns/1ns
// $random without a seed and with seed variables (updated by each call), and $time, $stime and
// $realtime after delays that are not whole units.
module top;
  integer seed, other, k;
  integer d0, d1, d2;
  reg [31:0] word;
  time t;
  reg failed;

  initial begin
    failed = 0;
    seed = 5;
    other = 1;
    d0 = $random;
    d1 = $random;
    d2 = $random;
    $display("%0d %0d %0d", d0, d1, d2);
    d0 = $random(seed);
    d1 = $random(seed);
    for (k = 0; k < 3; k = k + 1) d2 = $random(seed);
    $display("%0d %0d %0d seed %0d", d0, d1, d2, seed);
    word = $random(seed);
    $display("word %h seed %0d small %0d", word, seed, $random(seed) % 10);
    #0.4 $display("time %0d stime %0d realtime %0.2f", $time, $stime, $realtime);
    #0.7 $display("time %0d stime %0d realtime %0.2f", $time, $stime, $realtime);
    #1.35 t = $time;
    $display("time %0d realtime %0.3f", t, $realtime);
    if (t !== 64'd3) failed = 1;
    if ($time * 10 != 30 || $realtime < 2.4 || $stime != 3) failed = 1;
    if (failed) $display("FAILED"); else $display("PASSED");
    $finish;
  end
endmodule
