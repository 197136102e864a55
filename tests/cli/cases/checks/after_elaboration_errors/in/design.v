// Elaboration reports a name that nothing declares; the checks run all the same and report
// theirs, and nothing is generated.
module top(a, y);
  input a;
  output y;
  wire w;
  assign y = a & missing;
  initial w = 1;
endmodule
