`timescale 1ns/1ns
// An open-drain line (scl) and a data line (sda) that four devices drive low or release, with
// pull-ups; bits of one bus that several devices drive; a wired-and net with a driver in its
// declaration; and parts of a net inside an instance written from outside.
module device(input clk, input [1:0] id, input [3:0] pattern, inout scl, inout sda, output reg [3:0] seen);
  reg scl_o, scl_oen, sda_oen;
  initial begin scl_o = 0; scl_oen = 1; sda_oen = 1; seen = 0; end
  assign scl = scl_oen ? 1'bz : scl_o;
  assign sda = sda_oen ? 1'bz : 1'b0;
  always @(posedge clk) begin
    seen <= {seen[2:0], sda & scl};
    scl_oen <= pattern[id] ? 1'b0 : 1'b1;
    sda_oen <= ~pattern[(id + 1) % 4];
  end
endmodule

module tristate(input d, input en, output q);
  assign q = en ? d : 1'bz;
endmodule

module inner(output [3:0] y);
  wire [3:0] a;
  assign y = ~a;
endmodule

module top;
  reg clk;
  reg [3:0] pattern;
  tri1 scl, sda;
  wire [3:0] s0, s1, s2, s3;
  device d0(clk, 2'd0, pattern, scl, sda, s0);
  device d1(clk, 2'd1, pattern, scl, sda, s1);
  device d2(.clk(clk), .id(2'd2), .pattern(pattern), .scl(scl), .sda(sda), .seen(s2));
  device d3(.clk(clk), .id(2'd3), .pattern(pattern), .scl(scl), .sda(sda), .seen(s3));

  reg [1:0] d, en;
  tri1 [3:0] bus;
  tristate t0(d[0], en[0], bus[1]);
  tristate t1(d[1], en[1], bus[1]);
  tristate t2(d[0], en[0], bus[2]);
  assign bus[0] = d[0];
  assign bus[3] = 1'b1;

  wand [3:0] wa = {d, d};
  assign wa = {en, 2'b11};

  reg [1:0] x, z;
  wire [3:0] y;
  inner u(.y(y));
  assign u.a[1:0] = x;
  assign u.a[3:2] = z;

  reg failed;
  initial begin
    failed = 0;
    clk = 0; pattern = 4'b0000; d = 2'b01; en = 2'b01; x = 1; z = 2;
    #1 $display("scl %b sda %b bus %b wa %b y %b", scl, sda, bus, wa, y);
    if (scl !== 1'b1 || sda !== 1'b1 || bus !== 4'b1111 || wa !== 4'b0101 || y !== 4'b0110) failed = 1;
    pattern = 4'b0100; en = 2'b10; x = 3;
    #1 clk = 1;
    #1 clk = 0;
    $display("scl %b sda %b bus %b wa %b y %b", scl, sda, bus, wa, y);
    if (scl !== 1'b0 || sda !== 1'b0 || bus !== 4'b1101 || wa !== 4'b0001 || y !== 4'b0100) failed = 1;
    pattern = 4'b0000;
    #1 clk = 1;
    #1 clk = 0;
    $display("scl %b sda %b seen %b %b %b %b", scl, sda, s0, s1, s2, s3);
    if (scl !== 1'b1 || sda !== 1'b1 || s3 !== 4'b0010) failed = 1;
    if (failed) $display("FAILED"); else $display("PASSED");
  end
endmodule
