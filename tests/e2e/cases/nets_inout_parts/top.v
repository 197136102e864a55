`timescale 1ns/1ns
// Inout ports bound to part selects, bit selects and concatenations of a bus: each instance
// drives its bits beside the bus's other drivers and reads what they put there.
module port4(input oe, input [3:0] o, inout [3:0] d, output [3:0] seen);
  assign d = oe ? o : 4'bz;
  assign seen = d;
endmodule

module port1(input oe, input o, inout d, output seen);
  assign d = oe ? o : 1'bz;
  assign seen = d;
endmodule

module top;
  reg oe0, oe1, oe2, den;
  reg [3:0] o0;
  reg [7:0] drv;
  wire [7:0] bus;
  wire [3:0] s0, s1;
  wire s2;
  assign bus = den ? drv : 8'bz;
  port4 u0(oe0, o0, bus[3:0], s0);
  port4 u1(oe1, ~o0, {bus[7:6], bus[5:4]}, s1);
  port1 u2(oe2, o0[0], bus[6], s2);
  reg failed;

  initial begin
    failed = 0;
    den = 1; drv = 8'h5a; oe0 = 0; oe1 = 0; oe2 = 0; o0 = 4'h3;
    #1 $display("bus %h seen %h %h %b", bus, s0, s1, s2);
    if (s0 !== 4'ha || s1 !== 4'h5 || s2 !== 1'b1) failed = 1;
    den = 0; oe0 = 1; oe1 = 1;
    #1 $display("bus %h seen %h %h %b", bus, s0, s1, s2);
    if (bus !== 8'hc3 || s1 !== 4'hc || s2 !== 1'b1) failed = 1;
    oe1 = 0; oe2 = 1; o0 = 4'h6;
    #1 $display("bus %h seen %h %b %b", bus[3:0], s0, s1[2], s2);
    if (s0 !== 4'h6 || s1[2] !== 1'b0 || s2 !== 1'b0) failed = 1;
    if (failed) $display("FAILED"); else $display("PASSED");
  end
endmodule
