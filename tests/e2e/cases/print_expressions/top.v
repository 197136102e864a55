// Printed operations take the width Verilog gives them: an unsized operand widens a sum to 32
// bits, a sized one keeps 8, comparisons are one bit, and signed operands print signed.
module top;
  reg [7:0] a;
  reg signed [7:0] s;
  reg [3:0] n;
  integer i;
  initial begin
    a = 200; s = -5; n = 3; i = -7;
    $display("[%d][%d][%d][%d]", a + 1, a + 8'd1, s + 1, s * 2);
    $display("[%d][%d][%d]", -a, ~n, i + 1);
    $display("[%d][%d][%h]", a == 200, a > 3 ? n : a, a ^ 8'hff);
    $display("[%c%c]", a - 135, n + 63);
    $display(a + 1, " ", n * 2);
  end
endmodule
