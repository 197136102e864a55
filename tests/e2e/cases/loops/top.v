// Loops: repeat with a register count (zero runs nothing), while, nested for, forever left
// through a disable of its named block, a block-local reg, and repeat (n) @(posedge clk).
`timescale 1ns/1ns
module top;
  reg clk;
  reg [3:0] count;
  reg [7:0] acc;
  integer i, j;
  initial begin
    clk = 0;
    forever #5 clk = ~clk;
  end
  initial begin
    count = 3;
    acc = 0;
    repeat (count) acc = acc + 2;
    $display("repeat acc=%0d", acc);
    count = 0;
    repeat (count) acc = 0;
    $display("repeat zero acc=%0d", acc);
    while (acc < 20) acc = acc + 7;
    $display("while acc=%0d", acc);
    acc = 0;
    for (i = 0; i < 3; i = i + 1)
      for (j = 0; j < 4; j = j + 1)
        acc = acc + i * j;
    $display("nested for acc=%0d", acc);
    begin : local
      reg [3:0] t;
      t = 9;
      acc = t + 1;
    end
    $display("local acc=%0d", acc);
    acc = 0;
    begin : outer
      forever begin
        acc = acc + 1;
        if (acc == 4) disable outer;
      end
    end
    $display("forever acc=%0d", acc);
    repeat (3) @(posedge clk);
    $display("after three edges at %0t", $time);
    fork
      #7 $display("fork 7 at %0t", $time);
      #2 $display("fork 2 at %0t", $time);
    join
    $display("join at %0t", $time);
    $finish;
  end
endmodule
