// Three levels of parameter overrides; the leaf's output reg is written by an initial block
// and an always block.
module leaf #(parameter W = 4, parameter [W-1:0] INIT = 0) (input clk, input [W-1:0] d,
  output reg [W-1:0] q, output [W:0] sum);
  initial q = INIT;
  always @(posedge clk) q <= d;
  assign sum = q + d;
endmodule

module mid #(parameter W = 8, parameter K = 2) (input clk, input [W-1:0] d, output [W-1:0] q, output [W:0] sum);
  wire [W-1:0] t;
  wire [W-1:0] tk = t + K;
  leaf #(.W(W), .INIT(K)) l1 (.clk(clk), .d(d), .q(t), .sum());
  leaf #(W, 1) l2 (.clk(clk), .d(tk), .q(q), .sum(sum));
endmodule

module upper #(parameter W = 12) (input clk, input [W-1:0] d, output [W-1:0] q, output [W:0] sum);
  mid #(.W(W), .K(3)) m (.clk(clk), .d(d), .q(q), .sum(sum));
endmodule

// Output regs written and read back with blocking assignments in a clocked block, bound one
// level up directly, through a port of the level above and through a concatenation.
module acc (input clk, input [3:0] d, output reg [7:0] total, output reg [3:0] parts);
  always @(posedge clk) begin
    total = total + d;
    if (total > 8'd20) total = total - 8'd20;
    parts[1:0] = total[1:0];
    parts[3:2] = parts[1:0] + 1'b1;
  end
  initial begin total = 0; parts = 0; end
endmodule

module accwrap (input clk, input [3:0] d, output [7:0] total, output [1:0] p);
  wire [3:0] parts;
  acc a (.clk(clk), .d(d), .total(total), .parts(parts));
  assign p = parts[3:2];
endmodule
