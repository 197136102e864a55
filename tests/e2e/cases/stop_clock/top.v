// $stop ends the run while a clock goes on toggling.
`timescale 1ns/1ns
module top;
  reg clk;
  integer ticks;
  initial begin
    clk = 0;
    ticks = 0;
    forever #5 clk = ~clk;
  end
  always @(posedge clk) begin
    ticks = ticks + 1;
    $display("tick %0d at %0t", ticks, $time);
  end
  initial begin
    #32 $display("stopping");
    $stop;
    $display("not printed");
  end
endmodule
