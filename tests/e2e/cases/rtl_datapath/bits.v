// Loops in always @(*) that accumulate into output regs with blocking assignments.
module bitops #(parameter W = 8) (input [W-1:0] x, output reg [W-1:0] rev, output [W-1:0] gray,
  output reg [W-1:0] bin, output reg [3:0] pop, output reg [3:0] lzc);
  integer i;
  assign gray = x ^ (x >> 1);
  always @(*) begin
    for (i = 0; i < W; i = i + 1) rev[i] = x[W-1-i];
    for (i = 0; i < W; i = i + 1) bin[i] = ^(gray >> i);
    pop = 0;
    for (i = 0; i < W; i = i + 1) pop = pop + x[i];
    lzc = W;
    for (i = 0; i < W; i = i + 1) if (x[i]) lzc = W - 1 - i;
  end
endmodule

module barrel (input [15:0] d, input [3:0] sh, output [7:0] win, output [15:0] rot);
  assign win = d[sh +: 8];
  assign rot = (d << sh) | (d >> (16 - sh));
endmodule
