// Models that must not abort: a wait on a condition that reads no signal (a constant, a local
// of a task) blocks only its own process; divisions whose divisor is 0 while nothing reads the
// quotient (wider than 64 bits too); the most negative value divided by -1, in 64 and 32 bits.
module waiter;
  task hold;
    integer k;
    begin
      k = 0;
      wait (k);
      $display("FAILED: a wait on a local went on");
    end
  endtask
  initial hold;
  initial begin
    wait (0);
    $display("FAILED: wait (0) went on");
  end
endmodule

module top;
  parameter P = 3;
  reg [95:0] a, b;
  wire [95:0] q = a / b;
  wire [95:0] r = a % b;
  reg [7:0] x, y;
  wire [7:0] xq = x / y, xr = x % y;
  reg signed [63:0] m, n;
  integer i, j;
  waiter w();
  initial begin
    wait (P == 4);
    $display("FAILED: a false constant condition went on");
  end
  initial begin
    wait (P == 3);
    $display("a true constant condition goes on at %0t", $time);
  end
  initial begin
    a = 0; b = 0; x = 0; y = 0;
    #1 a = 96'd1000000000000000000000; b = 96'd7; x = 200; y = 7;
    #1 $display("%0d %0d %0d %0d", q, r, xq, xr);
    m = 64'h8000_0000_0000_0000; n = -1;
    $display("%0d %0d", m / n, m % n);
    i = -2147483647 - 1; j = -1;
    $display("%0d %0d %0d %0d", i / j, i % j, i / -1, i % -1);
    #1 $display("PASSED");
  end
endmodule
