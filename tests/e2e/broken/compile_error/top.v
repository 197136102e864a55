module top;
  genvar i;
  generate for (i = 0; i < 2; i = i + 1) begin : g
    wire w;
  end endgenerate
endmodule
