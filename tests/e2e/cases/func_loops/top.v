// Functions with loops, bit writes to the result and a result of each kind.
module top;
  reg [7:0] v;
  reg failed;

  function [7:0] reverse;
    input [7:0] x;
    integer i;
    begin
      for (i = 0; i < 8; i = i + 1)
        reverse[i] = x[7 - i];
    end
  endfunction

  function [3:0] ones;
    input [7:0] x;
    integer i;
    begin
      ones = 0;
      for (i = 0; i < 8; i = i + 1)
        if (x[i]) ones = ones + 1;
    end
  endfunction

  function parity;
    input [7:0] x;
    parity = ^x;
  endfunction

  function integer square;
    input integer n;
    square = n * n;
  endfunction

  initial begin
    failed = 0;
    v = 8'b1011_0010;
    $display("reverse %b ones %0d parity %b square %0d", reverse(v), ones(v), parity(v), square(12));
    if (reverse(v) != 8'b0100_1101 || ones(v) != 4 || parity(v) != 0 || square(12) != 144) failed = 1;
    v = 8'hff;
    $display("reverse %b ones %0d parity %b square %0d", reverse(v), ones(v), parity(v), square(-3));
    if (ones(v) != 8) failed = 1;
    if (failed) $display("FAILED"); else $display("PASSED");
    $finish;
  end
endmodule
