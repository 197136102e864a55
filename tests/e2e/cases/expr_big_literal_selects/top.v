`timescale 1ns/1ns
// Selects beside literals of 512 bits or more in one expression: every select keeps its own
// bits however many literal bits the expression holds.
module top;
  reg signed [30:0] r1;
  reg [76:0] r2;
  wire [127:0] t4 = {4{128'h7fffffffffffffffffffffffffffffff, r1[22], r2[21]}};
  wire [599:0] big = {r2[21], r1[30], 596'h0, r2[3:2]};
  reg [531:0] mix;
  initial begin
    r1 = 31'h4000_0000;
    r2 = 77'h12ac74bf7d4a6f03bb46;
    #1;
    mix = {r2[30:21], 512'h1, r2[9:0]};
    $display("%h", t4);
    $display("%h", big);
    $display("%h", mix);
    mix = {r1[30], r2[76], 520'hffff_0000_ffff_0000_ffff_0000_ffff_0000_ffff_0000_ffff_0000_ffff_0000_ffff_0000_ffff_0000_ffff_0000_ffff_0000_ffff_0000_ffff_0000_ffff_0000_ffff_0000_ffff_0000_ffff, r2[2], r1[29:20]};
    $display("%h", mix);
  end
endmodule
