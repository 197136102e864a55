`timescale 1ns/1ns
// More expressions that the differential tester reduced from random modules: each printed a
// value other than Icarus's, or gave C++ that did not compile.
module pass1(input a, output y);
  assign y = a;
endmodule

module pass104s(input signed [103:0] a, output signed [103:0] y);
  assign y = a;
endmodule

module top;
  parameter signed [54:0] P2 = 55'sd1;
  parameter [63:0] P0 = 64'd9223372036854775807;
  localparam [32:0] L2 = 33'o77777777777;
  localparam L4 = 31;
  reg [8:39] r0;
  reg [127:0] r1;
  reg [51:0] rb;
  reg signed [7:0] r3;
  reg signed r12;
  reg [62:0] r63;
  wire [6:0] w7 = r63;
  reg signed [47:0] t4;
  // A part wider than 64 bits in a concatenation keeps its bits above 64.
  wire [127:0] t1 = {r0[14:24], r1[115 -: 91]};
  // The reduction of a signed parameter that C++ holds in a cast.
  wire signed [30:0] t2 = ((~|(P2) !== rb) & -100000);
  // A signed shift count is computed signed, then read as its bits.
  wire signed [63:0] t3 = (r3[2:1] >> (r12 >>> r3[3]));
  // A part that covers its whole vector, bound to a narrower port.
  wire t5;
  pass1 u5(.a(w7[6:0]), .y(t5));
  // A signed local parameter cast to its bits and widened, in a mask of a constant.
  wire signed [103:0] w6 = r1[103:0];
  wire signed [103:0] t6;
  pass104s u6(.a(((('b11000101010000000010111111000001100 ? L4 : L2) && 29'd68620398) & w6)), .y(t6));
  reg [64:0] t7;
  reg signed [99:0] t8;
  function signed [47:0] f4;
    input signed [47:0] a;
    f4 = a;
  endfunction
  initial begin
    r0 = 32'b1111111111111111111111111111111;
    r1 = 128'h7fffffffffffffffffffffffffffffff;
    rb = 52'hfffffffffffff;
    r3 = 8'b11010;
    r12 = 1'b1;
    r63 = 63'h213d852e481889be;
    #1;
    // A minus applies at the target's width, before a magnitude that only an unsigned int holds.
    t4 = f4(-32'o36464751705);
    $display("%h %h %h %h %h", t1, t2, t3, t4, t5);
    t4 = -32'hf4d3d3c5;
    $display("%h %h", t4, {r1[86:2]});
    // A negative part wider than 64 bits is all ones above them.
    t7 = {-118'so1};
    t8 = {P0, -65'so1};
    $display("%h %h %h", t6, t7, t8);
  end
endmodule
