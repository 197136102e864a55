`timescale 1ns/1ns
// Variable bit and part selects, read and written, on a descending, an ascending and an offset
// vector and on the words of a memory; continuous assignments read them as the index changes.
module top;
  reg [7:0] down;
  reg [0:7] up;
  reg [11:4] off;
  reg [7:0] mem [2:5];
  reg [2:0] i;
  reg [3:0] j;
  wire bit_down = down[i];
  wire bit_up = up[i];
  wire [2:0] part_up = up[i +: 3];
  wire [3:0] part_off = off[j -: 4];
  wire [7:0] word = mem[j];
  wire mem_bit = mem[j][i];
  integer k;
  reg failed;

  initial begin
    failed = 0;
    down = 0; up = 0; off = 0;
    for (k = 0; k < 8; k = k + 1) begin
      i = k;
      down[i] = k % 3 == 0;
      up[i] = k > 3;
      off[k + 4] = k[1];
    end
    for (k = 2; k < 6; k = k + 1) begin
      j = k;
      mem[j] = 8'h11 * k;
      mem[j][k] = 1'b0;
    end
    $display("down %b up %b off %b", down, up, off);
    $display("mem %h %h %h %h", mem[2], mem[3], mem[4], mem[5]);
    for (k = 0; k < 5; k = k + 1) begin
      i = k; j = k + 7;
      #1 $display("i=%0d j=%0d: bit_down %b bit_up %b part_up %b part_off %b", i, j, bit_down, bit_up, part_up,
                  part_off);
    end
    for (k = 2; k < 6; k = k + 1) begin
      i = k + 1; j = k;
      #1 $display("j=%0d i=%0d: word %h bit %b", j, i, word, mem_bit);
    end
    i = 5;
    up[i -: 2] = 2'b01;
    j = 9;
    off[j -: 3] = 3'b101;
    down[i +: 3] = down[2:0];
    $display("down %b up %b off %b", down, up, off);
    if (down !== 8'b00101001 || up !== 8'b00000111 || off !== 8'b11101100) failed = 1;
    if (failed) $display("FAILED"); else $display("PASSED");
    $finish;
  end
endmodule
