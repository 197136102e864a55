// Parameter values as members of plain classes (-p): a declared range cuts and signs the
// value, which is evaluated at the range's width; integer parameters are signed; constant
// expressions of every form are constant members; a table held in a parameter is read by a
// signal index.
module leaf #(parameter signed [3:0] NEG = 4'b1100, parameter [0:3] UP = 4'b1000) (output [3:0] o);
  assign o = UP[0] ? NEG : 4'd0;
  initial $display("NEG=%0d UP[0]=%b UP[1:2]=%b", NEG, UP[0], UP[1:2]);
endmodule

module top;
  parameter [3:0] R4 = 20;
  parameter signed [7:0] SN = 8'd200;
  localparam [7:0] J = 4'h5 << 4;
  parameter FOO = 0;
  localparam D = FOO - 1;
  parameter TP = 'd1;
  parameter W = 8;
  parameter H = W >> 1;
  parameter G = (W > 4) ? 1 : 0;
  parameter M = 1 * -2;
  parameter A = &4'b1111;
  parameter [15:0] LUT = 16'h8421;
  reg [3:0] c, q;
  wire [3:0] o;
  leaf u(o);
  always @* q = LUT[c +: 4];
  initial begin
    $display("R4=%0d SN=%0d J=%h D=%0d D<0=%b TP=%d", R4, SN, J, D, D < 0, TP);
    $display("H=%0d G=%0d M=%0d A=%0d", H, G, M, A);
    c = 4;
    #1 $display("q=%0d o=%b", q, o);
    if (R4 == 4 && SN == -56 && J == 8'h50 && D < 0 && H == 4 && M == -2 && A == 1 && q == 2 && o == 4'b1100)
      $display("PASSED");
    else
      $display("FAILED");
  end
endmodule
