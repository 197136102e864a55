// Structural elaboration diagnostics: names no implicit net covers, a primitive instance
// without an output connection; a specparam used as a name is declared.
primitive inv_p(o, i);
  output o;
  input i;
  table
    0 : 1;
    1 : 0;
  endtable
endprimitive

module leaf(a, y);
  input a;
  output y;
  specify
    specparam tpd = 1;
    (a => y) = tpd;
  endspecify
endmodule

`default_nettype none
module strict(a);
  input a;
  leaf u1(a, undeclared);
endmodule
`default_nettype wire

module top(a);
  input a;
  inv_p p1(nowhere, a);
  inv_p p2(.o(a), .i(a));
  nmos n1(drain, a, gate);
  and g1(made, a, also_made);
  leaf u2(made, also_made);
endmodule
