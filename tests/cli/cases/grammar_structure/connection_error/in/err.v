module leaf(a, b, c); input a, b, c; endmodule
module m;
  leaf u1(x, a+, b);
endmodule
