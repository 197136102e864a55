`timescale 1ns/1ns
// Unary and reduction operators over vectors, single bits, literals and operator results.
module top;
  reg [7:0] v;
  reg bit1;
  reg [3:0] n;
  wire r_and, r_or, r_xor, r_nand, r_nor, r_xnor;
  wire b_and, b_or, b_xor, b_nor;
  wire l_and, l_nand, l_xor, s_xor;
  wire [7:0] inv, neg, inv_bit, not_v;
  wire inv1, not1;
  reg failed;

  assign r_and = &v;
  assign r_or = |v;
  assign r_xor = ^v;
  assign r_nand = ~&v;
  assign r_nor = ~|v;
  assign r_xnor = ~^v;
  assign b_and = &bit1;
  assign b_or = |bit1;
  assign b_xor = ^bit1;
  assign b_nor = ~|bit1;
  assign l_and = &4'b1111;
  assign l_nand = ~&4'b1010;
  assign l_xor = ^8'h07;
  assign s_xor = ^(v + n);
  assign inv = ~v;
  assign neg = -v;
  assign inv_bit = ~bit1;
  assign not_v = !v;
  assign inv1 = ~bit1;
  assign not1 = !n;

  task show;
    begin
    $display("v=%h bit=%b n=%h: & %b | %b ^ %b ~& %b ~| %b ~^ %b; bit %b%b%b%b; lit %b%b%b sum^ %b",
             v, bit1, n, r_and, r_or, r_xor, r_nand, r_nor, r_xnor, b_and, b_or, b_xor, b_nor, l_and, l_nand, l_xor,
             s_xor);
    $display("  ~v %h -v %h ~bit %h !v %h ~bit1 %b !n %b", inv, neg, inv_bit, not_v, inv1, not1);
    end
  endtask

  initial begin
    failed = 0;
    v = 8'hff; bit1 = 1; n = 4'h1;
    #1 show;
    if (r_and !== 1 || r_nand !== 0 || inv_bit !== 8'hfe || inv1 !== 0 || s_xor !== 0) failed = 1;
    v = 8'h00; bit1 = 0; n = 4'h0;
    #1 show;
    if (r_or !== 0 || r_nor !== 1 || not_v !== 8'h01 || inv_bit !== 8'hff || not1 !== 1) failed = 1;
    v = 8'h58; bit1 = 1; n = 4'h7;
    #1 show;
    if (r_xor !== 1 || r_xnor !== 0 || l_and !== 1 || l_nand !== 1 || l_xor !== 1) failed = 1;
    $display("printed: %b %b %b %h", &(v | 8'ha7), ^v, ~^(v ^ 8'h58), ~v);
    if (failed) $display("FAILED"); else $display("PASSED");
    $finish;
  end
endmodule
