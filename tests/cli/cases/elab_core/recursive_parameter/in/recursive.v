// A parameter defined through itself: an Error of elaboration, and no SystemC.
module top;
  parameter P = P + 6;
  initial $display(P);
endmodule
