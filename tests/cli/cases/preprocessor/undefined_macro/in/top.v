module top(q);
  output [3:0] q;
  assign q = `WIDTH;
endmodule
