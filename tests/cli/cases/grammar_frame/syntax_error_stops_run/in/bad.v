module m; parameter ; endmodule
