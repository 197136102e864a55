// A register file of four 8-bit registers, one write port and two read ports.
module regfile(input clk, input we, input [1:0] wa, input [7:0] wd, input [1:0] ra, input [1:0] rb,
               output [7:0] da, output [7:0] db);
  reg [7:0] r0, r1, r2, r3;
  always @(posedge clk)
    if (we)
      case (wa)
        2'd0: r0 <= wd;
        2'd1: r1 <= wd;
        2'd2: r2 <= wd;
        default: r3 <= wd;
      endcase
  assign da = ra == 2'd0 ? r0 : ra == 2'd1 ? r1 : ra == 2'd2 ? r2 : r3;
  assign db = rb == 2'd0 ? r0 : rb == 2'd1 ? r1 : rb == 2'd2 ? r2 : r3;
endmodule
