// A top module with parameters, written with and without templates (the second run uses -p).
module top #(parameter WIDTH = 8, parameter signed OFFSET = -2, parameter integer COUNT = 3)
            (input a, output [3:0] b);
  localparam DOUBLE = 16;
endmodule
