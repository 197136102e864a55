// Continuous assignments as processes: methods and threads, the delay of an assignment before
// the delay of its net, constants without sensitivity, selects of one vector in one process,
// drivers of wired nets joined (and kept wired across delays), a net driven twice, and nets
// declared with a driver, in a plain module and in a class template.
`timescale 1ns/1ns
module assigns(a, b, c, y, w, o, d, k);
  input [3:0] a;
  input [3:0] b;
  input [3:0] c;
  output [3:0] y;
  output [3:0] w;
  output [3:0] o;
  output [3:0] d;
  output [3:0] k;
  wand [3:0] w;
  wor [3:0] o;
  wire [7:0] v;
  wire [3:0] #4 late;
  wire [3:0] twice;
  wire [3:0] n = a & b;
  wire [3:0] #2 m = a | b;
  wire [3:0] one = 4'd1;

  assign y = a & b;
  assign #3 d = a + b;
  assign late = a;
  assign #1 k = late;
  assign v[3:0] = a;
  assign v[7:4] = b;
  assign w = a | b;
  assign w = c;
  assign w = b;
  assign #2 w = a;
  assign o = a;
  assign o = b & c;
  assign twice = a;
  assign twice = b;
endmodule

module scaled #(parameter W = 8) (input [W-1:0] a, output [W-1:0] y);
  wire [W-1:0] n = a + 1;
  assign y = n + (a >> 1);
endmodule
