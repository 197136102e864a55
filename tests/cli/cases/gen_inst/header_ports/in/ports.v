// Header ports written as expressions: a concatenation of inputs, a concatenation with a select
// of outputs that two processes write, a port without a name, ports named otherwise outside (one
// of them also in a concatenation), and an outside name that equals an inside one. The top
// module has such ports too (sc_main binds them by name).
module sub #(parameter W = 2) (.a({b, c}), .y({p, q[1]}), bus[3:2], .k(clk), .o(w), .w(p));
  input b, clk; input [W-1:0] c; input [3:0] bus; output [1:0] p; output [2:0] q; output w;
  reg [1:0] p;
  assign q = c, w = bus[3];
  always @(posedge clk) p <= {b, c[0]};
  always @(negedge clk) p[0] <= 1'b0;
endmodule

module top(.in({i, j}), .out(o[1:0]), .clock(ck));
  input [2:0] i; input j, ck; output [3:0] o;
  wire [2:0] y;
  wire w1;
  wire [1:0] w2;
  sub u(i, y, {j, j}, ck, w1, w2);
  sub #(3) v(.k(ck), .a({i, j}), .y(o[3:1]));
  assign o[0] = w1 ^ w2[0];
endmodule
