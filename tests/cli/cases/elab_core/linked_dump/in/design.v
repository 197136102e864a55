// Ports merged with their declarations, parameters moved, a driven port net turned into an
// assignment, a primitive instance, a defparam and names bound across the hierarchy.
primitive inv_p(o, i);
  output o;
  input i;
  table
    0 : 1;
    1 : 0;
  endtable
endprimitive

module leaf(d, q);
  parameter W = 2;
  input [W-1:0] d;
  output [W-1:0] q;
  wire [W-1:0] q = ~d;
endmodule

module top(clk, d, q, n);
  input clk;
  input [1:0] d;
  output [1:0] q;
  output n;
  reg [1:0] q;
  wire [1:0] t;
  parameter DEPTH = 4;
  localparam HALF = DEPTH / 2;
  leaf u1(d, t);
  inv_p u2(n, clk);
  defparam u1.W = 2;
  always @(posedge clk) begin : step
    integer k;
    k = HALF;
    q <= t + u1.q;
  end
endmodule
