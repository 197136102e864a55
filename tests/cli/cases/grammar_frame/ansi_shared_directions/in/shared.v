// Several modules in ANSI style where one direction covers several names, and parameter
// port lists where one `parameter` covers several assignments: the ports and parameters dump
// as if every name had its own direction and keyword.
module regs #(parameter W = 32, D = 4, parameter signed [3:0] S = -1, T = 2, parameter integer N = 3, M = 5)
  (input clk, resetn, input [W-1:0] din, dsel, output reg [31:0] a, b, output wire signed [7:0] y, z, inout [1:0] io, io2);
  always @(posedge clk or negedge resetn)
    if (!resetn) begin a <= 0; b <= 0; end
    else begin a <= din; b <= dsel; end
  assign y = a[7:0], z = b[7:0];
  assign io = 2'bz, io2 = 2'bz;
endmodule
module top(input clk, rst_n, input [31:0] x1, x2, output [31:0] o1, o2);
  wire signed [7:0] p, q; wire [1:0] i1, i2;
  regs #(32, 4, -1, 2, 3, 5) u(clk, rst_n, x1, x2, o1, o2, p, q, i1, i2);
endmodule
