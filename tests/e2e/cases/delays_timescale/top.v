// Delays in the module's time unit and %t in the design's precision; two initial threads
// interleave by their delays, and an always thread that waits first ticks between them.
`timescale 10ns/1ns
module top;
  initial begin
    #3 $display("a at %0t (%0d units)", $time, $time);
    #4 $display("a at %t", $time);
  end
  initial begin
    #5;
    $display("b at %0t", $time);
    #5 $display("b at %0t", $time);
  end
  always #4 $display("tick %0d", $time);
  initial #13 $finish;
endmodule
