module regfile #(parameter W = 16, parameter AW = 3) (input clk, input we, input [AW-1:0] wa, input [W-1:0] wd,
  input [AW-1:0] ra1, input [AW-1:0] ra2, output [W-1:0] rd1, output reg [W-1:0] rd2);
  reg [W-1:0] regs [0:(1<<AW)-1];
  integer i;
  initial for (i = 0; i < (1<<AW); i = i + 1) regs[i] = 0;
  always @(posedge clk) if (we && wa != 0) regs[wa] <= wd;
  assign rd1 = (ra1 == 0) ? {W{1'b0}} : regs[ra1];
  always @(*) rd2 = regs[ra2];
endmodule

// CRC-8 (polynomial 07), one byte per clock, bit loop on a blocking variable.
module crc8 (input clk, input rst, input en, input [7:0] data, output reg [7:0] crc);
  reg [7:0] c; integer b;
  always @(posedge clk)
    if (rst) crc <= 8'h00;
    else if (en) begin
      c = crc ^ data;
      for (b = 0; b < 8; b = b + 1)
        c = c[7] ? {c[6:0], 1'b0} ^ 8'h07 : {c[6:0], 1'b0};
      crc <= c;
    end
endmodule

module lfsr16 (input clk, input rst, output reg [15:0] s, output par);
  wire fb = ^(s & 16'hB400);
  assign par = ^s;
  always @(posedge clk) if (rst) s <= 16'hACE1; else s <= {s[14:0], fb};
endmodule
