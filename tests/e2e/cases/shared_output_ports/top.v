// Output ports declared reg or integer that several blocks of their module write: bits of a
// status port written by separate blocks, a counter that an initial block clears, and a clock
// generator passed up through a module of wires, whose edges wake the flops before the
// non-blocking writes of the same time.
`timescale 1ns/1ns
module unit(input clk, input a, input b, output reg [3:0] status, output reg [7:0] count,
            output integer events);
  always @(posedge clk) status[0] <= a;
  always @(posedge clk) status[1] <= b;
  always @(posedge clk) status[3:2] <= {a, b};
  initial count = 8'd250;
  always @(posedge clk) count <= count + 1;
  initial events = 0;
  always @(negedge clk) events = events + 1;
endmodule

module clkgen(output reg clk);
  initial clk = 0;
  always #5 clk = ~clk;
endmodule

module clocks(output clk);
  clkgen g(clk);
endmodule

module top;
  wire clk;
  reg a, b, d = 0, q = 0;
  wire [3:0] status;
  wire [7:0] count;
  wire [31:0] events;
  clocks c(clk);
  unit u(clk, a, b, status, count, events);
  always @(posedge clk) q <= d;
  initial #15 d <= 1;
  initial begin
    a = 1; b = 0;
    @(negedge clk);
    $display("status=%b count=%0d events=%0d", status, count, events);
    a = 0; b = 1;
    @(posedge clk);
    #1 $display("q=%b after the edge at 15", q);
    repeat (5) @(negedge clk);
    $display("status=%b count=%0d events=%0d", status, count, events);
    if (status == 4'b0110 && count == 0 && events == 5 && q == 1) $display("PASSED"); else $display("FAILED");
    $finish;
  end
endmodule
