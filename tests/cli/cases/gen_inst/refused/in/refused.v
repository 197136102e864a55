// An instance array, an instance of a module that is not in the design, and a defparam that
// reaches into an instance of an instance.
module leaf #(parameter W = 1) (input a);
endmodule
module pair(input a);
  leaf inner(a);
endmodule
module top(input [3:0] a);
  leaf cells[3:0] (a);
  missing m(a);
  leaf ok(a[0]);
  pair p(a[1]);
  defparam p.inner.W = 2, ok.W = 3;
endmodule
