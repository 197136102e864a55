`timescale 1ns/1ns
// A task with two outputs, given names and part selects, and tasks that wait for clock edges.
module top;
  reg clk;
  reg [7:0] q, r, count;
  reg [15:0] pair;
  reg failed;

  task divmod;
    input [7:0] a;
    input [7:0] b;
    output [7:0] quotient;
    output [7:0] remainder;
    begin
      quotient = a / b;
      remainder = a % b;
    end
  endtask

  task wait_edges;
    input [3:0] n;
    integer k;
    begin
      for (k = 0; k < n; k = k + 1)
        @(posedge clk);
    end
  endtask

  task step;
    begin
      @(negedge clk);
      count = count + 1;
    end
  endtask

  always #5 clk = ~clk;

  initial begin
    failed = 0;
    clk = 0; count = 0;
    divmod(8'd17, 8'd5, q, r);
    $display("17 / 5 = %0d rest %0d", q, r);
    if (q != 3 || r != 2) failed = 1;
    pair = 16'hffff;
    divmod(8'd29, 8'd6, pair[15:8], pair[7:0]);
    $display("29 / 6 = %0d rest %0d", pair[15:8], pair[7:0]);
    if (pair != 16'h0405) failed = 1;
    wait_edges(3);
    $display("after three rising edges at %0t", $time);
    step;
    step;
    $display("count %0d at %0t", count, $time);
    if (count != 2) failed = 1;
    if (failed) $display("FAILED"); else $display("PASSED");
    $finish;
  end
endmodule
