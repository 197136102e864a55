// Every kind of declaration in one module: the model compiles and runs (the second case
// translates it with -p).
module top #(parameter W = 4, parameter signed OFF = -1, parameter integer N = 3,
             parameter [39:0] BIG = 40'h12_3456_789A, parameter real R = 2.5, parameter S = "abc",
             parameter time T = 10)
            (clk, d, q, n, bus, t, big, s, sym);
  input clk;
  input [7:0] d;
  output [7:0] q;
  output integer n;
  inout [3:0] bus;
  tri [3:0] bus;
  output time t;
  input [99:0] big;
  input signed [0:11] s;
  input [W:1] sym;
  reg [7:0] q;
  reg [3:0] r = 5;
  reg signed [15:0] sr = -3;
  reg b1 = 1'b1;
  reg [7:0] mem [0:255];
  reg [W:1] rw;
  reg [N:0] rn [0:W];
  reg [64:0] wide;
  wire w;
  wire [7:0] wb;
  wire signed [70:0] ws;
  tri [3:0] tw;
  tri tb;
  tri1 [3:0] pulled;
  tri0 low;
  wand wa;
  wor [1:0] wo;
  supply1 vdd;
  supply1 [3:0] vdd4;
  supply1 [99:0] vdd100;
  supply0 [3:0] gnd;
  integer i;
  integer j = 7;
  real x;
  realtime rt;
  time tm;
  event ev;
  localparam L = -2;
  localparam [7:0] M = 8'hFF;
  localparam real LR = 1.5e-3;
  localparam WIDE = 36'h8_0000_0001;
endmodule
