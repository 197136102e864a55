// A structural design: primitives, gates, module instances with ordered, named and empty
// connections, parameter overrides by position, by name and by defparam, implicit nets,
// hierarchical references and a specify block.
primitive mux_p(o, s, a, b);
  output o;
  input s, a, b;
  table
    0 0 ? : 0;
    0 1 ? : 1;
    1 ? 0 : 0;
    1 ? 1 : 1;
  endtable
endprimitive

primitive latch_p(q, en, d);
  output q;
  reg q;
  input en, d;
  table
    1 0 : ? : 0;
    1 1 : ? : 1;
    0 ? : ? : -;
  endtable
endprimitive

module nd2(a, b, y);
  parameter DELAY = 1;
  input a, b;
  output y;
  nand #(DELAY) g1(y, a, b);
  specify
    (a => y) = (1, 2);
    (b => y) = (1, 2);
  endspecify
endmodule

module top(i0, i1, sel, en, o, q);
  input i0, i1, sel, en;
  output o, q;
  wire [1:0] bus;
  wire n1;

  mux_p m0(o, sel, i0, i1);
  latch_p l0(q, en, o);
  nd2 #(2) c0(i0, i1, n1);
  nd2 c1(.a(n1), .b(sel), .y(n2));
  nd2 #(.DELAY(3)) c2(.a(n2), .b(), .y(bus[0]));
  nd2 c3(n2, i1, n7);
  defparam c1.DELAY = 4;
  and a0(n3, n1, n2);
  bufif1 b0(bus[1], n3, en);
  not (n4, n3);
  wire n5;
  pullup (n5);
  assign n6 = c0.y & n4;
  assign bus = {n6, n5};
endmodule
