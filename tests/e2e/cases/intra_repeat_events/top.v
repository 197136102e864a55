// Intra-assignment repeat event controls: the value is taken at once and written after the
// events, counted once when the statement starts.
`timescale 1ns/1ns
module top;
  reg clk, go;
  reg [7:0] a, b, c, d;
  integer n;
  initial begin clk = 0; forever #5 clk = ~clk; end
  always @(posedge clk) $display("%0t edge a=%0d c=%0d", $time, a, c);
  // The non-blocking form as the last statement of its process.
  always @(posedge go) c <= repeat (n + 1) @(negedge clk) b;
  initial begin
    a = 0; c = 0; b = 1; n = 2; go = 0;
    #1;
    a = repeat (2) @(posedge clk) b;
    $display("%0t after blocking a=%0d", $time, a);
    b = 7;
    go = 1;
    #1 b = 9;
    n = 5;
    d = repeat (0) @(posedge clk) b;
    $display("%0t zero d=%0d", $time, d);
    d = repeat (n - 4) @(clk) b + 1;
    $display("%0t one change d=%0d", $time, d);
    #50 $display("%0t end a=%0d c=%0d d=%0d", $time, a, c, d);
    $finish;
  end
endmodule
