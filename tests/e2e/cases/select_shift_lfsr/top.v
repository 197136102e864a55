`timescale 1ns/1ns
// A shift register and an LFSR written by concatenations, byte swaps and replications, and
// bits written one at a time into a register and through an ascending vector.
module top;
  reg clk;
  reg din;
  reg [7:0] shift;
  reg [15:0] lfsr;
  reg [15:0] word;
  reg [0:7] up;
  reg [7:0] bits;
  wire [15:0] swapped = {word[7:0], word[15:8]};
  wire [31:0] extended = {{16{word[15]}}, word};
  wire [7:0] pattern = {4{2'b10}};
  wire feedback = lfsr[15] ^ lfsr[13] ^ lfsr[12] ^ lfsr[10];
  integer k;
  reg failed;

  always @(posedge clk) begin
    shift <= {shift[6:0], din};
    lfsr <= {lfsr[14:0], feedback};
  end

  initial begin
    failed = 0;
    clk = 0; din = 0; shift = 0; lfsr = 16'hace1; word = 16'h8421; up = 0; bits = 0;
    for (k = 0; k < 12; k = k + 1) begin
      din = k[0] ^ k[2];
      #5 clk = 1;
      #5 clk = 0;
      $display("shift %b lfsr %h", shift, lfsr);
    end
    $display("swapped %h extended %h pattern %b", swapped, extended, pattern);
    if (swapped !== 16'h2184 || extended !== 32'hffff8421 || pattern !== 8'haa) failed = 1;
    for (k = 0; k < 8; k = k + 1) begin
      bits[k] = k[0];
      up[k] = k > 4;
    end
    {bits[7:4], up[0:3]} = {up[4:7], bits[3:0]};
    $display("bits %b up %b", bits, up);
    word[3:0] = 4'hf;
    word[15 -: 4] = 4'h7;
    word[k -: 3] = 3'b000;
    $display("word %h", word);
    if (word !== 16'h742f || bits !== 8'b01111010) failed = 1;
    if (failed) $display("FAILED"); else $display("PASSED");
    $finish;
  end
endmodule
