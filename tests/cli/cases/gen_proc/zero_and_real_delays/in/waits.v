`timescale 10ns/1ns
module top;
  reg [8*4:1] s;
  reg r;
  wire z;
  assign #0 z = r;
  initial begin
    #0 r = 1;
    #0.26 r = 0;
    #2 r = 1;
    #1.5 s = "ab";
    $display("%s", s);
  end
endmodule
