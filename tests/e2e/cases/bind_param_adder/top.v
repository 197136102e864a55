`timescale 1ns/1ns
// A parameterised adder instantiated at two widths, its carry and sum one concatenation target
// whose split depends on the width; localparams of expressions size parts.
module adder #(parameter W = 8) (input [W-1:0] a, input [W-1:0] b, input ci, output [W-1:0] s, output co);
  localparam H = W / 2;
  localparam T = H + 1;
  wire [H-1:0] low = a[H-1:0];
  wire [T-1:0] top_half;
  assign {co, s} = a + b + ci;
  assign top_half = {1'b0, a[W-1:H]} + 1;
endmodule

module top;
  reg [7:0] a8, b8;
  reg [15:0] a16, b16;
  reg ci;
  wire [7:0] s8;
  wire [15:0] s16;
  wire c8, c16;
  reg failed;

  adder u8(a8, b8, ci, s8, c8);
  adder #(16) u16(.a(a16), .b(b16), .ci(ci), .s(s16), .co(c16));

  initial begin
    failed = 0;
    a8 = 8'd200; b8 = 8'd100; a16 = 16'd60000; b16 = 16'd6000; ci = 1;
    #1 $display("8 bits: %0d carry %b; 16 bits: %0d carry %b", s8, c8, s16, c16);
    if (s8 !== 8'd45 || c8 !== 1'b1 || s16 !== 16'd465 || c16 !== 1'b1) failed = 1;
    a16 = 16'd1000; ci = 0;
    #1 $display("16 bits: %0d carry %b", s16, c16);
    if (s16 !== 16'd7000 || c16 !== 1'b0) failed = 1;
    if (failed) $display("FAILED"); else $display("PASSED");
    $finish;
  end
endmodule
