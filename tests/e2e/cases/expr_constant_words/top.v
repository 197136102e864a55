// Parameter values that C++ must compute as constants: a sum of two constants of an unsigned
// 32-bit value that leaves int's range, and a one-bit value of several one-bit operators.
module top #(parameter P = 7, parameter [7:0] Q = 8'hf0);
  localparam A = P - 10;
  localparam [31:0] N = 'h7fff_ffff + 1;
  localparam [31:0] N2 = 32'h7fff_ffff + 2'd3;
  localparam [31:0] N3 = 32'd2147483647 + P;
  localparam T = !P + &Q + |A;
  localparam T2 = (P > 3) ^ (Q[7] & ~^Q);
  localparam [0:0] T3 = P + 1;
  reg [N3[3:0]:0] r;
  initial begin
    r = -1;
    $display("%h %h %h", N, N2, N3);
    $display("%0d %0d %0d", T, T2, T3);
    $display("%h", r);
  end
endmodule
