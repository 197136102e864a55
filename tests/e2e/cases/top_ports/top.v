// A top module with ports of every direction, width and kind: sc_main binds each to a signal.
module top(clk, d, q, n, bus, big, s);
  input clk;
  input [7:0] d;
  output [7:0] q;
  output integer n;
  inout [3:0] bus;
  tri [3:0] bus;
  input [99:0] big;
  input signed [0:11] s;
  reg [7:0] q;
endmodule
