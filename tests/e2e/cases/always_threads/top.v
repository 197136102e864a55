// Always threads that wait before their first pass: a delay at the top, an event control
// inside the body, and an edge-sensitive block that waits within.
`timescale 1ns/1ns
module top;
  reg clk;
  reg [3:0] n;
  initial begin
    clk = 0;
    n = 0;
    forever #5 clk = ~clk;
  end
  always @(posedge clk) begin
    #2 $display("edge plus 2 at %0t", $time);
    n = n + 1;
  end
  always begin
    @(negedge clk);
    $display("negedge at %0t n=%0d", $time, n);
  end
  always begin
    #7;
    $display("seven at %0t", $time);
  end
  initial #33 $finish;
endmodule
