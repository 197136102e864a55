// A second module named sub, with a port that nothing declares.
module sub(x);
endmodule
