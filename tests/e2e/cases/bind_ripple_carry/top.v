`timescale 1ns/1ns
// A ripple-carry adder of full adders chained through a carry vector whose bit 0 comes from a
// continuous assignment and whose other bits from the adders' outputs; and a bus whose halves
// two assignments with different delays drive.
module full_adder(input a, input b, input cin, output s, output cout);
  assign s = a ^ b ^ cin;
  assign cout = (a & b) | (a & cin) | (b & cin);
endmodule

module top;
  reg [3:0] x, y;
  reg cin;
  wire [4:0] c;
  wire [3:0] sum;
  wire [7:0] halves;
  reg failed;

  assign c[0] = cin;
  full_adder fa0(x[0], y[0], c[0], sum[0], c[1]);
  full_adder fa1(x[1], y[1], c[1], sum[1], c[2]);
  full_adder fa2(x[2], y[2], c[2], sum[2], c[3]);
  full_adder fa3(x[3], y[3], c[3], sum[3], c[4]);

  assign halves[3:0] = x;
  assign #2 halves[7:4] = y;

  initial begin
    failed = 0;
    x = 4'd9; y = 4'd5; cin = 0;
    #5 $display("%0d + %0d + %0d = %0d carries %b halves %h", x, y, cin, {c[4], sum}, c, halves);
    if ({c[4], sum} !== 5'd14 || halves !== 8'h59) failed = 1;
    x = 4'd15; y = 4'd1; cin = 1;
    #5 $display("%0d + %0d + %0d = %0d carries %b halves %h", x, y, cin, {c[4], sum}, c, halves);
    if ({c[4], sum} !== 5'd17) failed = 1;
    x = 4'd6; y = 4'd6; cin = 1;
    #1 $display("halves %h", halves);
    #4 $display("%0d + %0d + %0d = %0d carries %b halves %h", x, y, cin, {c[4], sum}, c, halves);
    if (failed) $display("FAILED"); else $display("PASSED");
    $finish;
  end
endmodule
