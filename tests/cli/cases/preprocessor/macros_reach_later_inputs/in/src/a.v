`include "defs.v"
`timescale 1ns/1ps
module a(clk, d, q); /* ports:
   clock, data in, data out */
  input clk;
  input [`MSB:0] d;
  output [`MSB:0] q;
  reg [`MSB:0] q;
`ifdef SLOW
  always @(posedge clk) q <= d;
`else
  always @(*) q = d; // no clock
`endif
endmodule
