`timescale 1ns/1ns
// Inout ports bound to nets and parts of other widths: each drives the common low bits beside
// the nets' other drivers, leaves the bits above its own undriven, and reads what the other
// drivers put on the common bits.
module io #(parameter W = 4) (input oe, input [W-1:0] o, inout [W-1:0] d, output [W-1:0] seen);
  assign d = oe ? o : {W{1'bz}};
  assign seen = d;
endmodule

module top;
  reg drv, en1, en2, en3;
  reg [3:0] a;
  wire [7:0] bus8;
  wire [3:0] bus4;
  wire [3:0] s1, s2;
  wire [7:0] s3;
  assign bus8 = drv ? 8'h5a : 8'bz;
  assign bus4 = drv ? 4'h9 : 4'bz;
  io u1(en1, a, bus8, s1);
  io #(2) u2(en2, a[1:0], bus8[3:0], s2);
  io #(8) u3(en3, {a, a}, bus4, s3);
  reg failed;

  initial begin
    failed = 0;
    drv = 1; en1 = 0; en2 = 0; en3 = 0; a = 4'hc;
    #1 $display("bus8 %h bus4 %h seen %h %b %h", bus8, bus4, s1, s2[1:0], s3[3:0]);
    if (s1 !== 4'ha || s2[1:0] !== 2'b10 || s3[3:0] !== 4'h9) failed = 1;
    drv = 0; en1 = 1;
    #1 $display("bus8 %h seen %h %b", bus8[3:0], s1, s2[1:0]);
    if (bus8[3:0] !== 4'hc || s2[1:0] !== 2'b00) failed = 1;
    en2 = 1; en3 = 1;
    #1 $display("bus8 %h bus4 %h seen %h %b %h", bus8[3:0], bus4, s1, s2[1:0], s3[3:0]);
    if (bus8[3:0] !== 4'hc || bus4 !== 4'hc || s3[3:0] !== 4'hc) failed = 1;
    a = 4'h3; en1 = 0;
    #1 $display("bus8 %b seen %b", bus8[1:0], s2[1:0]);
    if (bus8[1:0] !== 2'b11 || s1[1:0] !== 2'b11) failed = 1;
    if (failed) $display("FAILED"); else $display("PASSED");
  end
endmodule
