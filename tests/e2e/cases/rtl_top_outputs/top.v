// A top module's output reg, written with blocking assignments by a clocked block and by an
// initial block that waits, and read back at once by both.
module top (output reg [7:0] cnt, output [7:0] dbl);
  reg clk = 0;
  assign dbl = cnt * 2;
  always #5 clk = ~clk;
  always @(posedge clk) begin cnt = cnt + 1; if (cnt == 3) cnt = 10; end
  initial begin
    cnt = 0;
    #1 cnt = cnt + 1; cnt = cnt + 1;
    $display("cnt=%0d", cnt);
    #40 $display("cnt=%0d dbl=%0d", cnt, dbl);
    if (cnt == 13 && dbl == 26) $display("PASSED"); else $display("FAILED");
    $finish;
  end
endmodule
