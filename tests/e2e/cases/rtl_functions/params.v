// Local parameters derived from parameters, a defparam, and conditionals that mix signed and
// unsigned branches.
module ram #(parameter AW = 3, parameter W = 8) (input clk, input we, input [AW-1:0] addr, input [W-1:0] din,
  output [W-1:0] dout);
  localparam DEPTH = 1 << AW;
  localparam HALF = DEPTH / 2;
  reg [W-1:0] mem [0:DEPTH-1];
  reg [AW-1:0] ra;
  integer i;
  initial for (i = 0; i < DEPTH; i = i + 1) mem[i] = i + HALF;
  always @(posedge clk) begin
    if (we) mem[addr] <= din;
    ra <= addr;
  end
  assign dout = mem[ra];
endmodule

module dflt (output [7:0] v);
  parameter P = 5;
  parameter Q = P * 2;
  assign v = Q;
endmodule

module signmux (input c, input c2, input signed [3:0] sn, input signed [3:0] sn2, input [3:0] un,
  output [7:0] mix, output signed [7:0] smix, output [7:0] nested, output reg [7:0] pmix);
  assign mix = c ? sn : un;
  assign smix = c ? sn : $signed(un);
  assign nested = c2 ? un : c ? sn : sn2;
  always @(*) pmix = c2 ? un : c ? sn : sn2;
endmodule
