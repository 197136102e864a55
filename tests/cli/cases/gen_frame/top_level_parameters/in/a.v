parameter DEPTH = 16;
module first;
endmodule
