// Blocking chains next to a non-blocking pipeline and a swap, on registers that are signals,
// and a for loop over a signal.
`timescale 1ns/1ns
module top;
  reg clk, rst;
  reg [7:0] a, b, c;
  reg [7:0] p, q, r;
  reg [7:0] x, y;
  integer i;
  reg [7:0] sum;
  initial begin
    clk = 0;
    forever #5 clk = ~clk;
  end
  always @(posedge clk)
    if (rst) begin a = 0; b = 0; c = 0; end
    else begin a = a + 1; b = a; c = b; end
  always @(posedge clk)
    if (rst) begin p <= 0; q <= 0; r <= 0; end
    else begin p <= p + 1; q <= p; r <= q; end
  always @(posedge clk)
    if (rst) begin x <= 1; y <= 2; end
    else begin x <= y; y <= x; end
  always @(posedge clk)
    if (!rst) begin
      sum = 0;
      for (i = 0; i < 4; i = i + 1) sum = sum + i;
    end
  always @(a or b or c or i) ;
  initial begin
    rst = 1;
    #12 rst = 0;
    repeat (3) begin
      @(negedge clk);
      $display("a=%0d b=%0d c=%0d p=%0d q=%0d r=%0d x=%0d y=%0d sum=%0d i=%0d", a, b, c, p, q, r, x, y, sum, i);
    end
    if (a == 3 && b == 3 && c == 3 && r == 1 && sum == 6) $display("PASSED"); else $display("FAILED");
    $finish;
  end
endmodule
