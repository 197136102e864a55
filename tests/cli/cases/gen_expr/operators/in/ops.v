// Binary and unary operators: their C++ spellings and grouping, the power and exclusive nor,
// reductions, and the casts that keep each value at its Verilog width.
module ops(a, b, c, s, en, t, y, z, w, f);
  input [7:0] a;
  input [7:0] b;
  input [7:0] c;
  input signed [7:0] s;
  input en;
  inout [7:0] t;
  tri [7:0] t;
  output [7:0] y;
  output [8:0] z;
  output [15:0] w;
  output f;
  wire [7:0] g1, g2, g3, g4, g5, g6, g7, g8;
  wire c1, c2, c3, c4, c5, r1, r2, r3, r4, r5, r6;
  wire [7:0] u1, u2, u3, u4, u5;
  wire [15:0] m1, m2, m3;

  // Grouping: chains of one operator stay flat, every other operand is parenthesised.
  assign g1 = a - b - c;
  assign g2 = a - (b - c);
  assign g3 = a + b * c;
  assign g4 = (a + b) * c;
  assign g5 = a & b | c ^ a;
  assign g6 = a ~^ b;
  assign g7 = a ** 2 + c / 4 + b % 3;
  assign g8 = a / b + (a % (c + 1));
  // Comparisons and logical operators read exact values.
  assign c1 = a === b;
  assign c2 = a !== b || a <= b;
  assign c3 = (b - a) != 8'd156;
  assign c4 = ~a == 8'hed;
  assign c5 = (a - b) && !(a + b);
  // Widths: the carry is lost at 8 bits and kept at 9.
  assign y = (a + b) >> 1;
  assign z = (a + b) >> 1;
  assign w = a << en;
  assign f = en ~^ a[0];
  // Unary operators and reductions.
  assign u1 = ~a;
  assign u2 = ~en;
  assign u3 = -a;
  assign u4 = !a;
  assign u5 = +s;
  assign r1 = &a;
  assign r2 = ~|b;
  assign r3 = ^(a + b);
  assign r4 = ~&4'b1010;
  assign r5 = |en;
  assign r6 = ^t;
  // Signed operands: shifts, mixed signedness and powers.
  assign m1 = s >> 2;
  assign m2 = s >>> 2;
  assign m3 = s + a;
endmodule
