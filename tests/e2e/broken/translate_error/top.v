module top;
  wire w
endmodule
