module loop;
`include "loop.v"
endmodule
