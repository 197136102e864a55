`timescale 1ns/1ns
// Nets bound to ports of other widths (ports sized by parameters, and literal ones): the common
// low bits are connected, the rest of a wider net reads 0 and an output's extra bits are
// dropped. A time output bound to a 64-bit wire.
module sub #(parameter W = 8) (input [W-1:0] a, output [W-1:0] q, output time t);
  assign q = a + 1;
  always @* t = 64'h1_0000_0000 + a;
endmodule

module narrow(input [3:0] a, output [3:0] q);
  assign q = ~a;
endmodule

module top;
  reg [7:0] a8;
  reg [3:0] a4;
  wire [7:0] q8, q8b, n8;
  wire [3:0] q4;
  wire [63:0] t1, t2, t3;
  wire [1:0] n2;
  sub #(.W(4)) u1(.a(a8), .q(q8), .t(t1));
  sub #(.W(8)) u2(.a(a4), .q(q4), .t(t2));
  sub #(8) u3(a8, q8b, t3);
  narrow n0(a8, n8);
  narrow n1(a4, n2);

  initial begin
    a8 = 8'hf7; a4 = 4'h9;
    #1 $display("%h %h %h %h %h %h %h %b", q8, q4, q8b, t1, t2, t3, n8, n2);
    a8 = 8'h3f; a4 = 4'hf;
    #1 $display("%h %h %h %h %h %h %h %b", q8, q4, q8b, t1, t2, t3, n8, n2);
    if (q8 === 8'h00 && q4 === 4'h0 && t3 === 64'h1_0000_003f && n8 === 8'h00 && n2 === 2'b00)
      $display("PASSED");
    else
      $display("FAILED");
  end
endmodule
