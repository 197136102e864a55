// The top module and a second module in another file.
module top;
  parameter DEPTH = 4;
endmodule
