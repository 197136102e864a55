// An instance of a module missing from the design (a forgotten file, a misspelt name), with
// named connections: an #error line, as with ordered ones.
module top;
  wire a, y;
  nosuch u(.y(y), .a(a));
endmodule
