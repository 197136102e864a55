`timescale 10ns/1ns
// Every gate kind, with two and three inputs, two outputs, delays and unnamed gates.
module gates(y1, y2, y3, y4, y5, y6, o1, o2, z1, z2, z3, z4, wide, a, b, c, en);
  output y1, y2, y3, y4, y5, y6, o1, o2, z1, z2, z3, z4;
  output [3:0] wide;
  input a, b, c, en;
  parameter P = 2;
  and a2(y1, a, b);
  nand n3(y2, a, b, c);
  or #3 (y3, a, b), (y4, b, c);
  nor #(1, 2) n2(y5, a, b);
  xor x3(y6, a, b, c);
  xnor #(P) (y6, a, b);
  xnor #(P + 1) (y6, b, a);
  buf b2(o1, o2, a);
  not #(2, 1) (o1, b);
  bufif0 #(1, 2) t0(z1, a, en);
  bufif1 #(1, 2, 3) t1(z2, b, en);
  notif0 (z3, a, en);
  notif1 #4 t3(z4, c, en);
  and bad(wide, a, b);
endmodule
