`timescale 10ns / 1ps
`default_nettype none
// Plain and named ports, declared by port declarations.
module plain (a, b[0], .c(d), .e());
  input  [7:0] a, d;
  output [1:0] b;
  parameter signed [3:0] P = 1, Q = P + 1;
  localparam integer L = 3;
  ansi u1 (.x(a), .y(), .z(), .n());
  defparam u1.W = 4, u1.D = L;
endmodule

// The Verilog-2001 header: parameter port list and ANSI ports.
macromodule ansi #(parameter W = 8, parameter integer D = 2)
  (input wire [W-1:0] x, output reg signed [1:0] y, inout z, output integer n);
  localparam [W-1:0] M = {W{1'b1}};
endmodule
