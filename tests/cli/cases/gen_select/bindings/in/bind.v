// Expressions bound to instance ports: constants of several widths, values and ports; bit and
// part selects on inputs and outputs; concatenations; operators, a conditional and a call; and
// bits of one vector from an assignment and from instance outputs.
module unit(input [7:0] a, input [3:0] b, input c, input [31:0] n, output [7:0] y, output q);
  assign y = a + b + n[7:0];
  assign q = c;
endmodule

module binder(x, k, s, y0, parts, hi, lo, carry, g1);
  input [7:0] x;
  input [3:0] k;
  input s;
  output [7:0] y0;
  output [7:0] parts;
  output [3:0] hi, lo;
  output [2:0] carry;
  output [1:0] g1;

  function [3:0] twice;
    input [3:0] v;
    twice = v << 1;
  endfunction

  assign carry[0] = s;
  unit u0(.a(8'hf0), .b(4'd1), .c(1'b1), .n(0), .y(y0), .q(carry[1]));
  unit u1(.a(x + 1), .b(k[3:0] - 1), .c(x[0]), .n(-5), .y(parts), .q(carry[2]));
  unit u2(.a({k, k}), .b(twice(k)), .c(!s), .n(1), .y({hi, lo}), .q());
  unit u3(.a(s ? x : ~x), .b(x[5:2]), .c(1'b0), .n(32'd256), .y(), .q());
  and g(g1[0], x[1], 1'b1);
  or h(g1[1], x[2], s);
endmodule
