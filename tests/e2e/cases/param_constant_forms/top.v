// Parameter values of every constant form are template arguments or constant members: values
// that read a real parameter, reals rounded to integers, signed shifts left of negative
// numbers, and instances given such values.
module sub #(parameter P = 1, parameter Q = 2, parameter signed [7:0] S = 0) ();
  initial $display("sub P=%0d Q=%0d S=%0d", P, Q, S);
endmodule

module top;
  parameter W = 8;
  parameter real R = 1.5;
  parameter C1 = R > 1.0;
  parameter C2 = (R > 1.0) ? W : -W;
  parameter integer I = 2.7;
  parameter [7:0] B = 2.5;
  parameter N2 = -2.5 * W;
  parameter S1 = -16 >>> 2;
  parameter S2 = $signed(4'b1100) >>> 1;
  parameter S3 = 4'sb1100 <<< 1;
  parameter S4 = -W << 2;
  parameter E = 3 ** 4;
  parameter M = -7 % 3;
  parameter T = ~W;
  parameter NE = W !== 8;
  localparam L = {2{W[3:0]}};
  localparam Y = R * W / 4;
  localparam Z = (W == 8) && (R < 2.0);
  localparam U = $unsigned(-1);
  localparam V = {W, 1'b1} > 5'd17;
  sub #(.P(C2 * 2), .Q(L >> 2), .S(-W << 3)) u();
  initial begin
    #1 $display("%0d %0d %0d %0d %0d", C1, C2, I, B, N2);
    $display("%0d %0d %0d %0d", S1, S2, S3, S4);
    $display("%0d %0d %0d %0d %h", E, M, T, NE, L);
    $display("%f %0d %0d %0d", Y, Z, U, V);
  end
endmodule
