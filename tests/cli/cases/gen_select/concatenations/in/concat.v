// Concatenations and replications read, and written as targets through a temporary that is
// split into the parts; widths of parameters stay constant expressions.
module concat #(parameter W = 8) (clk, a, b, c, s, co, swapped, wide, y, z);
  input clk;
  input [W-1:0] a;
  input [W-1:0] b;
  input c;
  output [W-1:0] s;
  output co;
  output [15:0] swapped;
  output [31:0] wide;
  output [7:0] y;
  output [11:0] z;
  reg [7:0] y;
  reg [3:0] hi, lo;

  assign {co, s} = a + b + c;
  assign swapped = {a[7:0], b[7:0]};
  assign wide = {{16{a[7]}}, a[7:0], 8'h5a};
  assign z = {4{c, 2'b01}} ^ {3{b[3:0]}};

  always @(posedge clk) begin
    {hi, lo} <= a[7:0];
    y <= {lo, hi};
    {y[0], y[7:4]} <= {c, b[3:0]};
  end
endmodule
