// Two modules whose names differ only in case, each in a header of its own; an output port
// declared again as integer or time, in the older style, is that port.
module Leaf(input [3:0] a, output [3:0] y);
  assign y = a + 1;
endmodule

module leaf(input [3:0] a, output [3:0] y);
  assign y = a + 2;
endmodule

module counts(oi, ot, a, unused);
  output [31:0] oi;
  output [63:0] ot;
  input [7:0] a;
  input unused;
  integer oi;
  time ot;
  always @(a) begin
    oi = a - 10;
    ot = a * 1000;
  end
endmodule
