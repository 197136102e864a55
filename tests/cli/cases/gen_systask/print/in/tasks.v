// System tasks: the print family, $strobe, $monitor, $finish, $readmemh and the refused ones.
`timescale 1ns/1ps
module tasks;
  reg [7:0] a;
  reg signed [3:0] b;
  integer n;
  reg [7:0] rom [0:15];
  initial $monitor("a=%b b=%h", a, b);
  initial begin
    $display("a=%d b=%d n=%0d", a, b, n);
    $display(a, " ", b);
    $write("t=%t in %m", $time);
    $displayh(a);
    $displayb(b);
    $display;
    $display("a", , "b");
    $strobe("strobe %d", a);
    #5 $monitoro(a);
    $readmemh("rom.hex", rom);
    $readmemb("rom.bin", rom, 2, 5);
    $display("%d %d", a);
    $fopen("out.txt");
    $dumpvars;
    $stop;
    $finish;
  end
endmodule
