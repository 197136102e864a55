`timescale 1 ps / 1 ps
module top (a);
  input a;
endmodule
