// Print and operator details: a one-bit select printed without a format is a number; a signed
// shift count is read unsigned; an integer operand of a real comparison is computed at its own
// width; %v prints the strength of each bit; %d of a negative real that rounds to zero is -0.
module top;
  reg [3:0] bs = 4'b0010;
  reg [7:0] v = 8'hA0;
  reg signed [2:0] s = 3'b101;
  reg signed [7:0] s8 = -1;
  reg signed [7:0] sv = -8'sd64;
  wire [7:0] shifted = v >> s;
  reg [7:0] a = 255, b = 255;
  reg [3:0] c = 4'd9;
  integer i = 255;
  reg r1 = 1, r0 = 0;
  reg [2:0] r3 = 3'b101;
  wire w1 = r1;
  wire [1:0] t;
  reg en = 0;
  assign t = en ? 2'b10 : 2'bzz;
  real neg = -0.3, zero = -0.0, half = -0.5, pos = 0.3;
  initial begin
    #1;
    $display("bit=", bs[1], " low=", bs[0], " part=", bs[2:1]);
    $write(bs[1]);
    $display(" end");
    $display("shifts %0d %0d %0d %0d %0d", v >> s, v << s, sv >>> s, v >> s8, shifted);
    $display("cmp %b %b %b %b", (a + b) != 254.0, (a + b) == 254.0, (a + b) < 300.0, (c * c) == 81.0);
    $display("cmp %b %b", (c + c) > 17.5, (i + i) == 510.0);
    $display("v=[%v] [%v] [%v] [%4v] t=[%v]", w1, r0, r3, r1, t);
    en = 1;
    #1 $display("t=[%v]", t);
    $display("d=[%0d] [%0d] [%0d] [%0d] [%d] [%4d]", neg, zero, half, pos, neg, neg);
  end
endmodule
