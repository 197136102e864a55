// Function calls: a user function with arguments sized by its formals, and the system
// functions with their runtime helpers, casts, and the refusal of an unknown one.
`timescale 10ns/1ns
module calls(a, b, y, t, r, u, s, e);
  input [7:0] a;
  input [7:0] b;
  output [8:0] y;
  output [63:0] t;
  output [31:0] r;
  output [15:0] u;
  output signed [15:0] s;
  output [31:0] e;
  integer seed;

  function [8:0] sum;
    input [8:0] x;
    input c;
    sum = x + c;
  endfunction

  assign y = sum(a + b, a + b);
  assign t = $time + $stime;
  assign r = $random + $random(seed);
  assign u = $unsigned(a) + $signed(b);
  assign s = $signed(a) - $rtoi($realtime);
  assign e = $foo(a);
endmodule
