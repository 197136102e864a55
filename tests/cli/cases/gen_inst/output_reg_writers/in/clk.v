module clkgen(output reg clk, output ready);
  initial clk = 0;
  always #5 clk = ~clk;
  assign ready = 1'b1;
endmodule
module top;
  wire clk, ready;
  clkgen g(.clk(clk), .ready(ready));
endmodule
