`timescale 1ns/1ns
// Constants take the width and signedness of the expression they stand in (IEEE 1364-2001 4.4):
// unsized literals and parameters compute in 64 bits in a 64-bit context, a minus before a
// literal is applied at the context's width, a signed literal is zero-extended in an unsigned
// expression, $signed of a constant is signed, and an unsized based literal keeps every digit.
module top;
  parameter P = 100000;
  localparam [63:0] Q = 1 << 40;
  localparam [15:0] N = -8'd5;
  reg [63:0] x;
  reg [32:0] r33;
  reg [15:0] r16;
  reg [7:0] m8;
  reg signed [7:0] s8;
  reg [79:0] r80;
  integer k, i;

  initial begin
    k = 40;
    x = 64'd1 << k;              $display("shift by k   %h", x);
    x = 64'd1 << 63;             $display("shift by 63  %h", x);
    x = 1 << 40;                 $display("unsized      %h", x);
    x = 100000 * 100000;         $display("product      %0d", x);
    x = P * P;                   $display("parameter    %0d", x);
    r33 = 'hFFFF_FFFF + 1;       $display("carry        %h", r33);
    $display("localparams  %h %h", Q, N);
    x = 10;
    x = x + -1;                  $display("plus minus   %h", x);
    r16 = -8'd5;                 $display("negated      %h", r16);
    r16 = -4'sb1010;             $display("negated sign %h", r16);
    $display("compare      %b %b", (x - 1) == -1, (x - 10) == -64'd1 + 1);
    x = 0;
    $display("compare zero %b", (x - 1) == -1);
    r16 = 4'sb1010 + 16'd0;      $display("signed lit   %h", r16);
    s8 = 4'sb1010 + 8'sd0;       $display("signed ctx   %h", s8);
    i = $signed(8'hF0);          $display("signed const %0d", i);
    m8 = 8'hF0;
    $display("signed shift %0d %0d", $signed(m8) >>> 2, $signed(8'hF0) >>> 2);
    r80 = 'hFFFF_FFFF_FFFF_FFFF_FFFF; $display("wide literal %h", r80);
    $display("printed      %h", 'hF_0000_0000_0000_0001);
    i = 010;                     $display("leading zero %0d", i);
    for (k = 7; k < 11; k = k + 1)
      case (k)
        07: $display("case 07");
        08: $display("case 08");
        09: $display("case 09");
        default: $display("case %0d", k);
      endcase
  end
endmodule
