`timescale 1ns/1ns
// A top module whose output register, sized by a parameter, several processes write: the
// signal that sc_main binds to it keeps each one's bits.
module top #(parameter W = 6) (output reg [W-1:0] q);
  reg clk;
  initial begin q = 0; clk = 0; end
  always #5 clk = ~clk;
  always @(posedge clk) q[0] <= ~q[0];
  always @(posedge clk) q[W-1:1] <= q[W-1:1] + 3;
  initial begin
    #12 $display("q %b", q);
    #20 $display("q %b", q);
    if (q === 6'b010011) $display("PASSED"); else $display("FAILED");
    $finish;
  end
endmodule
