// A combinational primitive, and sequential ones with level and edge rows, with and without an
// initial value; an instance with a delay.
primitive mux(y, s, a, b);
  output y;
  input s, a, b;
  table
    0 0 ? : 0;
    0 1 ? : 1;
    1 ? 0 : 0;
    1 ? 1 : 1;
    ? 1 1 : 1;
    x ? ? : x;
    ? ? ? : 0;
  endtable
endprimitive

primitive dff(q, d, clk, clr);
  output q;
  reg q;
  input d, clk, clr;
  initial q = 0;
  table
    0 r 0 : ? : 0;
    1 (01) 0 : ? : 1;
    ? f 0 : ? : -;
    * ? 0 : ? : -;
    ? ? 1 : ? : 0;
    ? (?0) 0 : ? : -;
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
    ? ? : x : 0;
  endtable
endprimitive

module top(input s, input a, input b, input clk, input clr, output y, output q, output l);
  mux m(y, s, a, b);
  dff #2 ff(q, a, clk, clr);
  latch (l, a, s);
endmodule
