// $readmemh into memories whose lowest index is not 0: file addresses are the memory's own
// indexes, with and without a start and end address.
module top;
  reg [7:0] mem [16:23];
  reg [3:0] nib [-2:1];
  integer i, errors;
  initial begin
    errors = 0;
    for (i = 16; i <= 23; i = i + 1) mem[i] = 0;
    $readmemh("words.hex", mem);
    $readmemh("at.hex", mem);
    $readmemh("pair.hex", mem, 21, 22);
    $readmemb("bits.txt", nib);
    for (i = 16; i <= 23; i = i + 1) $display("mem[%0d] = %h", i, mem[i]);
    for (i = -2; i <= 1; i = i + 1) $display("nib[%0d] = %b", i, nib[i]);
    if (mem[16] !== 8'h10 || mem[23] !== 8'h17 || mem[19] !== 8'hab || mem[21] !== 8'hc1 || nib[-2] !== 4'b0001) errors = errors + 1;
    if (errors == 0) $display("PASSED"); else $display("FAILED");
    $finish;
  end
endmodule
