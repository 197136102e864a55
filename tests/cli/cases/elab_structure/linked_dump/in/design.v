// A structural design dumped after elaboration: implicit nets at the front of the items,
// a primitive instance bound to its primitive, a defparam override, a generate block.
primitive and_p(o, a, b);
  output o;
  input a, b;
  table
    1 1 : 1;
    0 ? : 0;
    ? 0 : 0;
  endtable
endprimitive

module leaf(a, y);
  parameter W = 1;
  input a;
  output y;
  buf b1(y, a);
endmodule

module top(a, b, y);
  input a, b;
  output y;
  and_p p1(y, a, b);
  nand g1(n1, a, b);
  leaf u1(n1, n2);
  defparam u1.W = 2;
  generate
    begin : g
      leaf u3(n2, n3);
    end
  endgenerate
endmodule
