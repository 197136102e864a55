module b(q);
  output [`MSB:0] q;
endmodule
