primitive and_or (q, a, b, c);
  output q;
  `celldefine
  input a, b, c;
  table
    0 ? 0 : 0;
    1 1 ? : 1;
    x b 0 : x;
  endtable
endprimitive

primitive latch (output q, input en, input d);
  table
    1 0 : ? : 0;
    0 ? : ? : -;
  endtable
endprimitive

primitive edges (q, clk, d);
  output q;
  reg q;
  input clk, d;
  initial q = 1;
  table
    (01) 0 : ? : 0;
    (10) 1 : 1 : 1;
    0 (1x) : 1 : -;
    (??) ? : ? : -;
    (?x) 0 : 0 : x;
    (0b) 0 : 0 : 0;
    r ? : 0 : 1;
    f ? : ? : -;
    p 1 : ? : 1;
    n 1 : ? : -;
    ? * : ? : -;
  endtable
endprimitive

module use_prims (q1, q2, q3, q4, a, b, c, clk);
  output q1, q2, q3, q4;
  input a, b, c, clk;
  and_or (q1, a, b, c);
  and_or [1:0] (q2, a, b, c);
  edges #3 e1 (q3, clk, a), e2 (q4, clk, b);
  latch (strong0, strong1) l1 (q2, a, b);
  edges u1 (q3, clk, c);
endmodule
