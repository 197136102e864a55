// A self-checking testbench of driver tasks: inputs given integer expressions (sized to the
// formal), waits on edges and on a wire of the design, a reset task called twice.
`timescale 1ns/1ns
module dut(input clk, input rst, input [7:0] din, input valid, output reg [7:0] sum, output reg ready);
  always @(posedge clk or posedge rst)
    if (rst) begin sum <= 0; ready <= 0; end
    else begin
      ready <= valid;
      if (valid) sum <= sum + din;
    end
endmodule
module top;
  reg clk = 0, rst = 1, valid = 0;
  reg [7:0] din = 0;
  wire [7:0] sum;
  wire ready;
  integer errors = 0, i;
  dut d(.clk(clk), .rst(rst), .din(din), .valid(valid), .sum(sum), .ready(ready));
  always #5 clk = ~clk;
  task reset_dut;
    begin
      rst = 1;
      repeat (2) @(posedge clk);
      #1 rst = 0;
    end
  endtask
  task put;
    input [7:0] v;
    begin
      @(negedge clk);
      din = v; valid = 1;
      @(negedge clk);
      valid = 0;
    end
  endtask
  task expect_sum;
    input [7:0] e;
    begin
      wait (ready == 0);
      if (sum !== e) begin
        $display("ERROR sum=%0d expected %0d at %0t", sum, e, $time);
        errors = errors + 1;
      end else $display("ok sum=%0d at %0t", sum, $time);
    end
  endtask
  initial begin
    reset_dut;
    for (i = 1; i <= 4; i = i + 1) begin
      put(i * 10);
      expect_sum(i * (i + 1) * 5);
    end
    reset_dut;
    expect_sum(0);
    if (errors == 0) $display("PASSED"); else $display("FAILED");
    $finish;
  end
endmodule
