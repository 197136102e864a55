`timescale 1ns/1ns
// Memories: a RAM whose addresses start at 8, written and read by a clocked process and by a
// continuous assignment; an integer memory; bits and parts of words; a FIFO with two pointers.
module ram(input clk, input we, input [3:0] addr, input [7:0] wdata, output [7:0] rdata);
  reg [7:0] mem [8:15];
  always @(posedge clk) if (we) mem[addr] <= wdata;
  assign rdata = mem[addr];
endmodule

module fifo(input clk, input push, input pop, input [7:0] din, output [7:0] dout, output empty, output full);
  reg [7:0] data [0:3];
  reg [2:0] wp, rp;
  initial begin wp = 0; rp = 0; end
  assign empty = wp == rp;
  assign full = (wp - rp) == 3'd4;
  assign dout = data[rp[1:0]];
  always @(posedge clk) begin
    if (push && !full) begin
      data[wp[1:0]] <= din;
      wp <= wp + 1;
    end
    if (pop && !empty) rp <= rp + 1;
  end
endmodule

module top;
  reg clk, we, push, pop;
  reg [3:0] addr;
  reg [7:0] wdata, din;
  wire [7:0] rdata, dout;
  wire empty, full;
  integer squares [1:4];
  reg [15:0] words [0:2];
  integer k;
  reg failed;

  ram r(clk, we, addr, wdata, rdata);
  fifo f(clk, push, pop, din, dout, empty, full);

  task tick;
    begin
      #5 clk = 1;
      #5 clk = 0;
    end
  endtask

  initial begin
    failed = 0;
    clk = 0; we = 1; push = 0; pop = 0;
    for (k = 8; k < 16; k = k + 1) begin
      addr = k;
      wdata = k * 3;
      tick;
    end
    we = 0;
    for (k = 8; k < 16; k = k + 2) begin
      addr = k;
      #1 $display("ram[%0d] = %0d", addr, rdata);
    end
    if (rdata !== 8'd42) failed = 1;
    for (k = 1; k <= 4; k = k + 1) squares[k] = k * k;
    $display("squares %0d %0d %0d %0d", squares[1], squares[2], squares[3], squares[4]);
    words[0] = 16'h1234;
    words[1] = 16'h0000;
    words[1][15:8] = words[0][7:0];
    words[1][3] = 1'b1;
    words[2] = {words[0][3:0], words[1][15:12], 8'hff};
    $display("words %h %h %h", words[0], words[1], words[2]);
    if (words[1] !== 16'h3408 || squares[3] !== 9) failed = 1;
    push = 1;
    for (k = 0; k < 6; k = k + 1) begin
      din = 8'h10 + k;
      tick;
      $display("push %h: empty %b full %b", din, empty, full);
    end
    push = 0; pop = 1;
    for (k = 0; k < 5; k = k + 1) begin
      $display("pop %h: empty %b full %b", dout, empty, full);
      tick;
    end
    if (!empty) failed = 1;
    if (failed) $display("FAILED"); else $display("PASSED");
    $finish;
  end
endmodule
