// Memories and shared registers: an initial loop fills a memory that an always block then
// writes too (several processes write one signal), with times, integers and symbolic widths.
module store #(parameter W = 8, parameter DEPTH = 4) (input clk, input [1:0] addr, input [W-1:0] din,
                                                      output [W-1:0] dout);
  reg [W-1:0] mem [0:DEPTH-1];
  integer i;
  initial for (i = 0; i < DEPTH; i = i + 1) mem[i] = i * 3;
  always @(posedge clk) mem[addr] <= din;
  assign dout = mem[addr];
endmodule
module top;
  reg clk = 0;
  reg [1:0] addr = 2'd1;
  reg [69:0] din = 70'h3F_0000_0000_0000_0001;
  wire [69:0] dout;
  reg [7:0] m [0:3];
  time t;
  integer k;
  store #(70) s(clk, addr, din, dout);
  always #5 clk = ~clk;
  always @(posedge clk) m[addr] <= m[addr] + 1;
  initial begin
    for (k = 0; k < 4; k = k + 1) m[k] = k * 10;
    #1 $display("dout=%h m1=%0d", dout, m[1]);
    #10 t = $time;
    $display("t=%0d dout=%h m=%0d %0d %0d %0d", t, dout, m[0], m[1], m[2], m[3]);
    addr = 2;
    #10 $display("dout=%h m2=%0d", dout, m[2]);
    $finish;
  end
endmodule
