// A real assigned to an integer or a vector rounds to the nearest integer, halves away from
// zero; $rtoi truncates.
module top;
  integer i, k;
  reg [7:0] b;
  reg bit0;
  reg [7:0] q;
  real x;
  reg [1:0] failed = 0;
  initial begin
    x = 2.5;    i = x;  b = x;        $display("%0d %0d", i, b);
    x = -2.5;   i = x;  b = x;        $display("%0d %0d", i, b);
    x = 2.49;   i = x;                $display("%0d", i);
    x = -0.5;   i = x;                $display("%0d", i);
    x = 3.5;    bit0 = x;             $display("%b", bit0);
    x = 1.6;    q <= x * 2;
    i = 7;      k = i * 1.5;          $display("%0d %0d %0d", k, $rtoi(-3.7), $rtoi(3.7));
    #1 $display("%0d", q);
    if (q != 3 || k != 11 || bit0 !== 0) failed = 1;
    if (failed) $display("FAILED"); else $display("PASSED");
    $finish;
  end
endmodule
