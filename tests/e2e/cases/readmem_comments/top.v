// $readmemh and $readmemb of files with comments, several words per line, upper-case digits,
// underscores and @address lines.
module top;
  reg [11:0] mem [0:15];
  reg [3:0] bits [0:3];
  integer i;
  initial begin
    for (i = 0; i < 16; i = i + 1) mem[i] = 0;
    $readmemh("words.hex", mem);
    for (i = 0; i < 16; i = i + 1) $display("mem[%0d] = %h", i, mem[i]);
    $readmemb("bits.bin", bits);
    for (i = 0; i < 4; i = i + 1) $display("bits[%0d] = %b", i, bits[i]);
    $finish;
  end
endmodule
