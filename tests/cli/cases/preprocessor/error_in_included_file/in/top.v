module top;
`include "bad.v"
endmodule
