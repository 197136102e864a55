// Prints what expected.txt does not hold; -n gives it a process of its own, so that the bed
// builds and runs the model translated with -n.
module top;
  reg clk = 0;
  reg q = 0;
  always @(posedge clk) q <= 1;
  initial begin
    #1 clk = 1;
    #1 $display("%b", q);
    $finish;
  end
endmodule
