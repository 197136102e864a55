primitive majority (o, a, b, c);
  output o;
  input a, b, c;
  table
    1 1 ? : 1;
    0 0 ? : 0;
  endtable
endprimitive
