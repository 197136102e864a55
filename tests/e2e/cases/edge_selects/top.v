// Edges of a bit of a vector and of a multi-bit register (its bit 0), and waits on a memory word.
`timescale 1ns/1ns
module top;
  reg [3:0] bus;
  reg [3:0] count;
  integer rises, bits;
  always @(posedge bus[2]) rises = rises + 1;
  always @(posedge count) bits = bits + 1;
  initial begin
    rises = 0; bits = 0; bus = 0; count = 0;
    repeat (8) begin
      #1 bus = bus + 1;
      count = count + 1;
    end
    #1 $display("rises=%0d bits=%0d", rises, bits);
    @(negedge count) $display("negedge of count at %0t", $time);
    $finish;
  end
  initial begin #20 count = 9; #5 count = 10; end
endmodule
