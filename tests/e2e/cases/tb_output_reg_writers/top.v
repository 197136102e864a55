// Output registers that an initial and an always block both write: a clock generator and a
// reset generator, as testbenches write them, drive the nets of the module around them.
module clkgen(output reg clk);
  initial clk = 0;
  always #5 clk = ~clk;
endmodule

module rstgen(rst, count);
  output rst;
  output [3:0] count;
  reg rst;
  reg [3:0] count;
  initial begin
    rst = 1;
    count = 0;
    #12 rst = 0;
  end
  always #4 count <= count + 1;
endmodule

module top;
  wire clk, rst;
  wire [3:0] count;
  integer n = 0;
  clkgen g(.clk(clk));
  rstgen r(rst, count);
  always @(posedge clk) if (!rst) n <= n + 1;
  initial begin
    #51 $display("n=%0d clk=%b rst=%b count=%0d", n, clk, rst, count);
    if (n == 4 && count == 12) $display("PASSED"); else $display("FAILED");
    $finish;
  end
endmodule
