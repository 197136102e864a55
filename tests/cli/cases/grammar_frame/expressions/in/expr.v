module expr;
  wire [7:0] a, b, c, d, e, f, g, h, i, j, n, x, m, v, w, z, sig;
  reg [7:0] r [0:3];
  wire [31:0] y0, y1, y2, y3, y4, y5, y6, y7, y8, y9, y10, y11, y12, y13, y14;
  function [7:0] fn;
    input [7:0] p, q;
    fn = p + q;
  endfunction
  // One assignment per precedence level, loosest first.
  assign y0 = a ? b : c ? d : e;
  assign y1 = a || b && c;
  assign y2 = a && b | c;
  assign y3 = a | b ^ c;
  assign y4 = a ^ b ^~ c & d;
  assign y5 = a & b == c;
  assign y6 = a == b != c === d !== e < f;
  assign y7 = a < b <= c > d >= e << f;
  assign y8 = a << b >> c <<< d >>> e + f;
  assign y9 = a + b - c * d;
  assign y10 = a * b / c % d ** e;
  assign y11 = !a + ~b - ~&c + ~|d + &e + |f + ^g + ^~h + -x + -5 + -8'shF_F + - 1.5;
  // Primaries.
  assign y12 = m[3] + v[7:0] + w[i+:4] + z[j-:2] + r[1][3:0] + sig;
  assign y13 = {a, b} + {3{a, b}} + {n{c}} + {2{a}, b};
  assign y14 = fn(a, b) + $time + $signed(x) + (1:2:3) + "text";
endmodule
