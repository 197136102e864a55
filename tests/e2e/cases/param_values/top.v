// Parameter values as Verilog gives them: a declared range cuts and signs the value, which is
// evaluated at the range's width; an unranged parameter takes the width and sign of its final
// value, an instance's value included; integer parameters are signed; constant expressions
// of every form are template arguments; a table held in a parameter is read by a signal index.
module child #(parameter T = 1, parameter P = 4'd0, parameter INIT = 0, parameter signed S = 1,
               parameter [7:0] R = 0, parameter a = 1, parameter b = 2) (output [7:0] o);
  assign o = P + 1;
  initial #T $display("P=%h INIT=%h S=%0d {P,1}=%b R=%h a=%0d b=%0d", P, INIT, S, {P, 1'b1}, R, a, b);
endmodule

module mid #(parameter W = 8'd3) (output [7:0] o);
  child #(.P(W), .T(5)) c(o);
endmodule

module top;
  parameter [3:0] R4 = 20;
  parameter signed [7:0] SN = 8'd200;
  localparam [7:0] J = 4'h5 << 4;
  parameter [0:7] ASC = 8'h80;
  parameter FOO = 0;
  localparam D = FOO - 1;
  parameter TP = 'd1;
  parameter W = 8;
  parameter H = W >> 1;
  parameter G = (W > 4) ? 1 : 0;
  parameter M = 1 * -2;
  parameter A = &4'b1111;
  parameter X = ^4'b0111;
  parameter R = 1.5;
  parameter R2 = R * 2;
  parameter [15:0] LUT = 16'h8421;
  reg [3:0] c, q;
  wire [7:0] o1, o2, o3, o4, o5;
  child u1(o1);
  child #(2, 8'h1F, 64'hF23456789abcdef0) u2(o2);
  child #(.S(-3), .R(4'h5 << 4), .T(3)) u3(o3);
  child #(.a(4), .b(), .T(4)) u4(o4);
  mid #(2'd2) m(o5);
  always @* q = LUT[c +: 4];
  initial begin
    $display("R4=%0d SN=%0d J=%h ASC[0]=%b ASC[1]=%b ASC[0:3]=%b", R4, SN, J, ASC[0], ASC[1], ASC[0:3]);
    $display("D<0=%b FOO<-1=%b D=%0d TP=%d W=%d", D < 0, FOO < -1, D, TP, W);
    $display("H=%0d G=%0d M=%0d A=%0d X=%0d R2=%f", H, G, M, A, X, R2);
    c = 0;
    #6 $display("q=%0d o=%h %h %h %h %h", q, o1, o2, o3, o4, o5);
    c = 4;
    #1 $display("q=%0d", q);
    c = 8;
    #1 $display("q=%0d", q);
    if (R4 == 4 && SN == -56 && J == 8'h50 && ASC[0] && D < 0 && H == 4 && M == -2 && A == 1 && q == 4)
      $display("PASSED");
    else
      $display("FAILED");
  end
endmodule
