module leaf (b);
  output b;
  parameter P = 1;
endmodule
module leaf2; endmodule
