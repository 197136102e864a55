// Two timescales: fractional delays round to the precision of their module (#0.26 under
// 10ns/1ns waits 3 ns, #1.25 under 1ns/100ps 1.3 ns); macros from an included file.
`timescale 10ns/1ns
`include "defs.vh"
module sub(input clk, output [`WIDTH-1:0] cnt);
  reg [`WIDTH-1:0] n = 0;
  assign cnt = n;
  always @(posedge clk) n <= n + `STEP;
  initial begin
    #1.5 $display("sub: t=%0t time=%0d realtime=%0t", $time, $time, $realtime);
    #0.26 $display("sub: t=%0t time=%0d realtime=%f", $time, $time, $realtime);
  end
endmodule

`timescale 1ns/100ps
module top;
  reg clk = 0;
  wire [`WIDTH-1:0] c;
  reg failed = 0;
  sub u(.clk(clk), .cnt(c));
  always #2.5 clk = ~clk;
  task check;
    input [7:0] exp;
    begin
      @(negedge clk);
      $display("t=%0t c=%0d exp=%0d %s", $time, c, exp, `MSG);
      if (c != exp) failed = 1;
    end
  endtask
  initial begin
    check(3);
    check(6);
  end
  initial begin
    #21;
    check(15);
`ifdef FAST
    $display("fast");
`else
    $display("slow");
`endif
    fork
      #3 $display("fork a %0t", $time);
      #1 $display("fork b %0t", $time);
      begin #2 $display("fork c %0t", $time); end
    join
    $display("joined %0t", $time);
    #1.25 $display("t=%0t rt=%0t", $time, $realtime);
    #0.7 $display("t=%0t rt=%0t", $time, $realtime);
    if ($realtime != 29.3 + 0.7) failed = 1;
    if (failed) $display("FAILED"); else $display("PASSED");
    #1 $finish;
  end
endmodule
