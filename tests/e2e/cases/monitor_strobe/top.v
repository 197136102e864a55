// $monitor from its own initial over registers changed together by blocking and non-blocking
// assignments, and $strobe next to a non-blocking update.
`timescale 1ns/1ns
module top;
  reg [3:0] a, b;
  reg [7:0] c;
  reg [3:0] s;
  initial $monitor("%0t a=%0d b=%0d c=%h", $time, a, b, c);
  initial begin
    a = 0; b = 0; c = 8'h10;
    #5 a = 1; b <= 2;
    #5 a = 3; a = 4; b <= 5; b <= 6;
    #5 s = 3;
    $strobe("strobe s=%0d", s);
    s <= 4;
    $display("display s=%0d", s);
    #5 c = 8'hff;
    #5 a = 4;
    #5 $finish;
  end
endmodule
