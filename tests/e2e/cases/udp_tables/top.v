`timescale 1ns/1ns
// Combinational and sequential user-defined primitives, with and without an initial value.
// No two inputs of one primitive change at the same time, and outputs are read between edges.
primitive mux2(y, s, a, b);
  output y;
  input s, a, b;
  table
    0 0 ? : 0;
    0 1 ? : 1;
    1 ? 0 : 0;
    1 ? 1 : 1;
  endtable
endprimitive

primitive dff_clr(q, d, clk, clr);
  output q;
  reg q;
  input d, clk, clr;
  initial q = 1;
  table
    ? ? 1 : ? : 0;
    0 r 0 : ? : 0;
    1 r 0 : ? : 1;
    ? (?0) 0 : ? : -;
    * ? 0 : ? : -;
    ? ? (?0) : ? : -;
  endtable
endprimitive

primitive latch(q, d, en);
  output q;
  reg q;
  input d, en;
  table
    ? 0 : ? : -;
    0 1 : ? : 0;
    1 1 : ? : 1;
  endtable
endprimitive

module top;
  reg s, a, b, d, clk, clr, en;
  wire y, q, l;
  reg failed;

  mux2 m(y, s, a, b);
  dff_clr ff(q, d, clk, clr);
  latch lt(l, d, en);

  initial begin
    failed = 0;
    s = 0; a = 1; b = 0;
    #1 clr = 0;
    #1 clk = 0;
    #1 d = 0;
    #1 en = 1;
    #1 $display("mux %b, flop starts at %b, latch %b", y, q, l);
    if (y != 1'b1 || q != 1'b1 || l != 1'b0) failed = 1;
    s = 1;
    #1 $display("mux %b", y);
    if (y != 1'b0) failed = 1;
    clk = 1;
    #1 $display("flop %b after a rising edge with d 0", q);
    if (q != 1'b0) failed = 1;
    en = 0;
    #1 d = 1;
    #1 $display("flop %b, latch holds %b", q, l);
    if (q != 1'b0 || l != 1'b0) failed = 1;
    clk = 0;
    #1 clk = 1;
    #1 $display("flop %b after a rising edge with d 1", q);
    if (q != 1'b1) failed = 1;
    clr = 1;
    #1 $display("flop %b while cleared", q);
    if (q != 1'b0) failed = 1;
    clr = 0;
    #1 en = 1;
    #1 $display("flop %b, latch %b", q, l);
    if (l != 1'b1) failed = 1;
    if (failed) $display("FAILED"); else $display("PASSED");
    $finish;
  end
endmodule
