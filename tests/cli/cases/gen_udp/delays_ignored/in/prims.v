// With -d a primitive instance's delay is ignored like every other: no warning.
primitive inv(y, a);
  output y;
  input a;
  table 0 : 1; 1 : 0; endtable
endprimitive

module top(input a, output y, output z);
  inv #2 i1(y, a);
  inv #(1, 2) i2(z, a);
endmodule
