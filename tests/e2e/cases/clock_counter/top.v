// A two-process clock and a counter with an asynchronous reset.
`timescale 1ns/1ns
module top;
  reg clk, rst;
  reg [3:0] count;
  initial begin
    clk = 0;
    forever #5 clk = ~clk;
  end
  always @(posedge clk or posedge rst)
    if (rst) count <= 0;
    else count <= count + 1;
  initial begin
    rst = 1;
    #12 rst = 0;
    #100 $display("count=%0d at %0t", count, $time);
    rst = 1;
    #1 $display("after reset %0d", count);
    rst = 0;
    #30 $display("count=%0d at %0t", count, $time);
    if (count == 3) $display("PASSED"); else $display("FAILED");
    $finish;
  end
endmodule
