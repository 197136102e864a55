// An instance array and an instance of a module that is not in the design.
module leaf(input a);
endmodule
module top(input [3:0] a);
  leaf cells[3:0] (a);
  missing m(a);
  leaf ok(a[0]);
endmodule
