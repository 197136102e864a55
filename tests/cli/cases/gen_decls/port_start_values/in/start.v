// Output variables with a starting value: the port hands it to its channel.
module ansi(input clk, output reg [3:0] q = 4'd5, output integer n = -3, output reg s = 1'b1);
  always @(posedge clk) begin q <= q + 1; n <= n + 2; s <= ~s; end
endmodule

module body(clk, q, k);
  input clk;
  output reg [7:0] q = 8'hA0, k;
  always @(posedge clk) begin q <= q - 1; k <= q; end
endmodule

// A register declaration merged into its port keeps its value.
module merged(clk, q, w);
  input clk;
  output [2:0] q;
  output signed [5:0] w;
  reg [2:0] q = 3'd6;
  reg signed [5:0] w = -6'sd9;
  always @(posedge clk) begin q <= q + 1; w <= w + 1; end
endmodule

module top;
  reg clk = 0;
  wire [3:0] q1;
  wire [31:0] n1;
  wire s1;
  wire [7:0] q2, k2;
  wire [2:0] q3;
  wire signed [5:0] w3;
  ansi a(.clk(clk), .q(q1), .n(n1), .s(s1));
  body b(clk, q2, k2);
  merged c(clk, q3, w3);
endmodule
