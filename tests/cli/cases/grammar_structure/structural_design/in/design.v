// A small structural design: a gate-level full adder, a parameterised ripple adder built
// from it, primitives for a multiplexer and a flip-flop, and a register with timing.
`timescale 1ns / 1ps

primitive mux2 (out, sel, a, b);
  output out;
  input sel, a, b;
  table
  // sel a b : out
     0   0 ? : 0;
     0   1 ? : 1;
     1   ? 0 : 0;
     1   ? 1 : 1;
     x   0 0 : 0;
     x   1 1 : 1;
  endtable
endprimitive

primitive dff_p (q, clk, d);
  output q;
  reg q;
  input clk, d;
  initial q = 1'b0;
  table
  // clk  d : q : q+
     (01) 0 : ? : 0;
     (01) 1 : ? : 1;
     (0?) 1 : 1 : 1;
     (?0) ? : ? : -;
     n    ? : ? : -;
     ?    * : ? : -;
  endtable
endprimitive

module full_adder (sum, cout, a, b, cin);
  output sum, cout;
  input a, b, cin;
  wire s1, c1, c2;
  xor #1 x1 (s1, a, b), x2 (sum, s1, cin);
  and #(1, 2) a1 (c1, a, b), a2 (c2, s1, cin);
  or (strong0, strong1) o1 (cout, c1, c2);
endmodule

module ripple_adder (sum, cout, a, b, cin);
  parameter WIDTH = 4;
  output [WIDTH-1:0] sum;
  output cout;
  input [WIDTH-1:0] a, b;
  input cin;
  wire [WIDTH:0] carry;
  buf (carry[0], cin);
  genvar i;
  generate
    for (i = 0; i < WIDTH; i = i + 1) begin : stage
      full_adder fa (.sum(sum[i]), .cout(carry[i+1]), .a(a[i]), .b(b[i]), .cin(carry[i]));
    end
  endgenerate
  buf (cout, carry[WIDTH]);
endmodule

module register_bit (q, clk, d, load, hold);
  output q;
  input clk, d, load, hold;
  wire next;
  mux2 #1 m (next, load, hold, d);
  dff_p #(2, 3) ff (q, clk, next);
  specify
    (clk => q) = (3:4:5, 4:5:6);
    $setup(d, posedge clk, 2);
    $hold(posedge clk, d, 1);
    $width(posedge clk, 5, 0);
  endspecify
endmodule

module top (total, carry_out, x, y, clk);
  output [7:0] total;
  output carry_out;
  input [7:0] x, y;
  input clk;
  wire unused;
  ripple_adder #(8) add8 (total, carry_out, x, y, 1'b0);
  ripple_adder #(.WIDTH(4)) add4_lo (.sum(), .cout(unused), .a(x[3:0]), .b(y[3:0]), .cin(1'b0));
  register_bit r0 (q0, clk, x[0], y[0], q0), r1 (q1, clk, x[1], y[1], q1);
  pullup (weak1) pu (unused);
endmodule
