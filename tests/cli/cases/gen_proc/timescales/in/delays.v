// Delays take the unit and scale of the timescale in force.
`timescale 10ns/1ns
module scaled;
  parameter P = 2;
  initial begin
    #5;
    #(P);
    #(P + 1);
  end
endmodule
`timescale 100us/1us
module micro;
  initial #5 $display("us");
endmodule
`timescale 1ps/1fs
module pico;
  initial #5 $display("ps");
endmodule
