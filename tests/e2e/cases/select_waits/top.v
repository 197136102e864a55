// Waits for a change of selected bits wake only when those bits change.
module top;
  reg clk = 0;
  always #5 clk = ~clk;
  reg [7:0] q = 0;
  always @(posedge clk) q <= q + 1;
  integer i = 2;
  reg [7:0] seen;
  initial begin
    #1 @(q[1]);
    $display("bit 1 changed at %0t q=%0d", $time, q);
    @(q[3:2]);
    $display("bits 3:2 changed at %0t q=%0d", $time, q);
    @(q[i]);
    $display("bit i changed at %0t q=%0d", $time, q);
    @(q[4+:2]);
    $display("bits 5:4 changed at %0t q=%0d", $time, q);
    seen = q;
    if (seen == 16) $display("PASSED"); else $display("FAILED");
    $finish;
  end
endmodule
