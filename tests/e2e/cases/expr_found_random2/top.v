`timescale 1ns/1ns
// More expressions that the differential tester reduced from random modules: each printed a
// value other than Icarus's, or gave C++ that did not compile.
module pass1(input a, output y);
  assign y = a;
endmodule

module top;
  parameter signed [54:0] P2 = 55'sd1;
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
  end
endmodule
