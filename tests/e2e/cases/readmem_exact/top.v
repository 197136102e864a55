// $readmemh of a file with exactly as many words as the memory has.
module top;
  reg [7:0] rom [0:7];
  integer i;
  initial begin
    $readmemh("exact.hex", rom);
    for (i = 0; i < 8; i = i + 1) $display("rom[%0d] = %h", i, rom[i]);
    $finish;
  end
endmodule
