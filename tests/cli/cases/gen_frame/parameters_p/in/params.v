module counter #(parameter WIDTH = 8, parameter signed STEP = -1, parameter integer LIMIT = 100) (input clk, output [3:0] q);
  localparam HALF = 4;
  parameter LAST = HALF + WIDTH;
  localparam LOW = LIMIT[3:0] + WIDTH[4];
  parameter [3:0] ALL = -1;
  parameter signed BACK = -WIDTH;
endmodule
