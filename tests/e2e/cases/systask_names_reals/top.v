// File names of $readmemh given by a parameter or a register holding text, and reals printed
// as Icarus prints them: %E and %G in capitals, $realtime on its own with the digits of its
// module's precision.
`timescale 1ns/100ps
module top;
  parameter INIT = "rom.hex";
  localparam [8*7:1] PACKED = "rom.hex";
  reg [7:0] rom [0:3];
  reg [7:0] rom2 [0:3];
  reg [7:0] rom3 [0:3];
  reg [8*8:1] fname;
  realtime rt;
  fine u_fine();
  initial begin
    $readmemh(INIT, rom);
    fname = "rom.hex";
    $readmemb(fname == "none" ? "none.bin" : "rom.bin", rom2);
    $readmemh(PACKED, rom3, 3, 0);
    $display("rom %h %h rom2 %b rom3 %h %h", rom[0], rom[3], rom2[1], rom3[1], rom3[2]);
    rt = 12.5;
    #1.5 $display($realtime);
    $display($realtime, " ", rt, " ", $realtime * 2);
    $display("%E %e %G %g %f %F %0.2E", 1234.5, 0.00123, 1e-20, 1e-20, 2.5, 2.5, rt);
    $display("%t %0t %f", $realtime, $realtime, $realtime);
    if (rom[3] == 8'h3d && rom2[1] == 8'b101 && rom3[0] == 8'h3d) $display("PASSED");
    else $display("FAILED");
  end
endmodule

`timescale 1ns/1ps
module fine;
  initial #2.0625 $display("fine %0d", $realtime > 2.0, " ", $realtime);
endmodule
