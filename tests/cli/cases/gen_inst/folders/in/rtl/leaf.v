module leaf(input a, output y);
endmodule
