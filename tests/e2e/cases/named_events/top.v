// Named events: triggers, an always block sensitive to one, and waits on them.
`timescale 1ns/1ns
module top;
  event start, done;
  reg [3:0] n;
  always @(start) begin
    $display("start at %0t", $time);
    #2 -> done;
  end
  initial begin
    n = 0;
    repeat (3) begin
      #5 -> start;
      @(done) n = n + 1;
      $display("done %0d at %0t", n, $time);
    end
    if (n == 3) $display("PASSED"); else $display("FAILED");
    $finish;
  end
endmodule
