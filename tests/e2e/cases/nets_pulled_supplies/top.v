`timescale 1ns/1ns
// Pulled nets read their pull where every driver releases them, a driver in their declaration
// too; supplies and constants bound to ports hold their values from time 0.
module loader #(parameter W = 4) (input clk, input rst, input [W-1:0] load, output reg [W-1:0] q);
  always @(posedge clk or posedge rst)
    if (rst) q <= load;
    else q <= q + 1;
endmodule

module top;
  parameter W = 4;
  supply1 vdd;
  supply0 gnd;
  supply1 [3:0] ones;
  reg clk, rst, en0, en1, d0, d1;
  tri1 t1;
  tri0 t0;
  tri1 [W-1:0] tv;
  wire [3:0] q;
  wire [W-1:0] bus;
  assign t1 = en0 ? d0 : 1'bz;
  assign t1 = en1 ? d1 : 1'bz;
  assign t0 = en0 ? d0 : 1'bz;
  tri1 [3:0] dv = en1 ? {4{d1}} : 4'bz;
  tri0 d0n = en1 ? d1 : 1'bz;
  assign tv = en0 ? {d0, d1, 2'b0z} : {W{1'bz}};
  assign bus = en1 ? {W{d1}} : {W{1'bz}};
  assign bus = en1 ? {W{1'bz}} : {2'b10, 2'bzz};
  assign bus[1:0] = en1 ? 2'bzz : 2'b01;
  loader u(clk, rst, 4'd7, q);
  reg failed;

  initial begin
    failed = 0;
    rst = 1; clk = 0;
    $display("vdd %b gnd %b ones %b", vdd, gnd, ones);
    if (vdd !== 1'b1 || ones !== 4'b1111) failed = 1;
    en0 = 0; en1 = 0; d0 = 0; d1 = 0;
    #1 $display("t1 %b t0 %b tv %b q %d bus %b dv %b d0n %b", t1, t0, tv, q, bus, dv, d0n);
    if (t1 !== 1'b1 || t0 !== 1'b0 || tv !== 4'b1111 || q != 7 || dv !== 4'b1111 || d0n !== 1'b0) failed = 1;
    rst = 0; en0 = 1;
    #1 $display("t1 %b t0 %b tv %b", t1, t0, tv);
    if (t1 !== 1'b0 || tv !== 4'b0001) failed = 1;
    d0 = 1; en1 = 1; d1 = 1;
    #1 $display("t1 %b t0 %b tv %b bus %b dv %b d0n %b", t1, t0, tv, bus, dv, d0n);
    if (dv !== 4'b1111 || d0n !== 1'b1) failed = 1;
    clk = 1;
    #1 en0 = 0; en1 = 0;
    #1 $display("t1 %b t0 %b tv %b q %d", t1, t0, tv, q);
    if (t1 !== 1'b1 || t0 !== 1'b0 || tv !== 4'b1111 || q != 8) failed = 1;
    if (failed) $display("FAILED"); else $display("PASSED");
  end
endmodule
