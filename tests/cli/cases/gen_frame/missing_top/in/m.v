// The -m module is not in the design: an Error, and no SystemC is written.
module m(input a);
endmodule
module n;
  m u(1'b0);
endmodule
