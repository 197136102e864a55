// Conditionals: values (with branches of one type and of different types), if/else assignments
// nested one level per conditional, four-valued targets with z, and a net with a conditional
// driver.
module cond(s, r, a, b, n, x, y, v, bus, q);
  input s;
  input r;
  input [7:0] a;
  input [7:0] b;
  input [3:0] n;
  output [7:0] x;
  output [7:0] y;
  output [8:0] v;
  inout [7:0] bus;
  output q;
  wire [7:0] same, mixed, literal;
  wire [7:0] driven = s ? a : n;

  assign x = s ? a : b;
  assign y = s ? (r ? a : b) : 8'h55;
  assign v = s ? (a + b) >> 1 : a;
  assign same = (s ? a : b) + 1;
  assign mixed = (s ? a : n) >> 1;
  assign literal = (s ? a : 0) & b;
  assign bus = s ? a : 8'bz;
  assign q = r ? s : 1'bz;
endmodule
