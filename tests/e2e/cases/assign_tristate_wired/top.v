`timescale 1ns/1ns
// A tri-state bus driven by continuous assignments that release it with z, and wired-and and
// wired-or nets with several drivers, one of them delayed.
module top;
  reg [7:0] d0, d1;
  reg e0, e1;
  wire [7:0] bus;
  reg [3:0] p, q, r;
  wand [3:0] all;
  wor [3:0] any;
  wand [3:0] all_late;
  wor one_bit;
  reg failed;

  assign bus = e0 ? d0 : 8'bz;
  assign bus = e1 ? d1 : 8'hzz;
  assign all = p;
  assign all = q | r;
  assign any = p;
  assign any = q & r;
  assign any = 4'b0001;
  assign all_late = p;
  assign #2 all_late = q;
  assign one_bit = p == q;
  assign one_bit = r == 4'd0;

  initial begin
    failed = 0;
    d0 = 8'h5a; d1 = 8'ha5; e0 = 1; e1 = 0;
    p = 4'b1100; q = 4'b1010; r = 4'b0001;
    #5 $display("bus %h all %b any %b all_late %b one_bit %b", bus, all, any, all_late, one_bit);
    if (bus !== 8'h5a || all !== 4'b1000 || any !== 4'b1101 || all_late !== 4'b1000) failed = 1;
    e0 = 0; e1 = 1; q = 4'b1111;
    #1 $display("bus %h all %b any %b all_late %b", bus, all, any, all_late);
    #2 $display("bus %h all %b any %b all_late %b", bus, all, any, all_late);
    if (bus !== 8'ha5 || all_late !== 4'b1100) failed = 1;
    p = 4'b1111; r = 4'b0000;
    #3 $display("all %b any %b all_late %b one_bit %b", all, any, all_late, one_bit);
    if (one_bit !== 1'b1 || any !== 4'b1111 || all !== 4'b1111) failed = 1;
    if (failed) $display("FAILED"); else $display("PASSED");
    $finish;
  end
endmodule
