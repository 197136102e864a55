// Bit and part selects of parameters in parameter values and a declared bound, which must be
// constant expressions in C++ too.
module leaf #(parameter [15:0] CFG = 16'h4321, parameter LO = CFG[3:0], parameter signed [7:0] S = -8'sd2)
  (output [15:0] a, output [15:0] b);
  localparam HI = CFG[15:12];
  localparam BIT = CFG[5];
  localparam SB = S[7:4];
  reg [CFG[7:4]-1:0] r;
  assign a = {HI[3:0], LO[3:0], 3'b0, BIT, SB[3:0]};
  assign b = r;
  initial r = ~0;
endmodule

module top;
  wire [15:0] a1, b1, a2, b2;
  leaf u1(a1, b1);
  leaf #(.CFG(16'h9a75)) u2(a2, b2);
  initial begin
    #1 $display("%h %h %h %h", a1, b1, a2, b2);
    if (a1 == 16'h411f && b1 == 16'h0003 && a2 == 16'h951f && b2 == 16'h007f) $display("PASSED");
    else $display("FAILED");
    $finish;
  end
endmodule
