`timescale 1ns/1ns
// Arithmetic and relational operators in continuous assignments, into targets as wide as the
// operands and wider: the carry, the borrow and the high product bits show only in the wider.
module top;
  reg [7:0] a, b;
  reg [3:0] c;
  wire [7:0] sum8, diff8, prod8, quot, rem;
  wire [8:0] sum9;
  wire [15:0] diff16, prod16, chain;
  wire lt, le, gt, ge, eq, ne, land, lor, lnot;
  wire [7:0] shl, shr;
  wire [15:0] shl16, pw;
  reg failed;

  assign sum8 = a + b;
  assign sum9 = a + b;
  assign diff8 = a - b;
  assign diff16 = a - b;
  assign prod8 = a * b;
  assign prod16 = a * b;
  assign quot = a / (c + 1);
  assign rem = a % (c + 1);
  assign chain = a + b * c - (a - c);
  assign lt = a < b;
  assign le = a <= b;
  assign gt = a > b;
  assign ge = a >= b;
  assign eq = a == b;
  assign ne = a != b;
  assign land = a && c;
  assign lor = a || c;
  assign lnot = !(a - b);
  assign shl = a << c;
  assign shl16 = a << c;
  assign shr = a >> c;
  assign pw = c ** 3;

  task show;
    begin
      $display("a=%0d b=%0d c=%0d: sum %0d/%0d diff %0d/%0d prod %0d/%0d quot %0d rem %0d chain %0d",
               a, b, c, sum8, sum9, diff8, diff16, prod8, prod16, quot, rem, chain);
      $display("  lt %b le %b gt %b ge %b eq %b ne %b and %b or %b not %b shl %0d/%0d shr %0d pow %0d",
               lt, le, gt, ge, eq, ne, land, lor, lnot, shl, shl16, shr, pw);
    end
  endtask

  initial begin
    failed = 0;
    a = 200; b = 100; c = 3;
    #1 show;
    if (sum8 !== 8'd44 || sum9 !== 9'd300 || prod16 !== 16'd20000 || prod8 !== 8'h20) failed = 1;
    a = 5; b = 9; c = 0;
    #1 show;
    if (diff8 !== 8'd252 || diff16 !== 16'hfffc || !lt || lnot !== 1'b0 || quot !== 8'd5) failed = 1;
    a = 9; b = 9; c = 15;
    #1 show;
    if (!eq || ne || !lnot || shl !== 8'd0 || shl16 !== 16'h8000 || pw !== 16'd3375) failed = 1;
    a = 255; b = 1; c = 7;
    #1 show;
    if (sum8 !== 8'd0 || sum9 !== 9'd256 || rem !== 8'd7 || shr !== 8'd1) failed = 1;
    if (failed) $display("FAILED"); else $display("PASSED");
    $finish;
  end
endmodule
