// Parameter values whose C++ type differs from their expression's: a signed parameter of an
// unsigned expression, an unsigned range given a negative value, and concatenations and powers
// of parameters, as defaults and as instance values.
module leaf #(parameter [7:0] P = -1, parameter B = 10, parameter signed F = -B) (output [15:0] w);
  localparam [4:0] D = {B[1:0], 3'b101};
  localparam I = 2 ** B[2:0];
  assign w = P + F + D + I;
endmodule

module top;
  wire [15:0] w1, w2, w3;
  leaf u1(w1);
  leaf #(.B(3)) u2(w2);
  leaf #(.P(-3), .B(5), .F(-2)) u3(w3);
  initial begin
    #1 $display("%0d %0d %0d", w1, w2, w3);
    if (w1 == 16'd270 && w2 == 16'd289 && w3 == 16'd296) $display("PASSED");
    else $display("FAILED");
    $finish;
  end
endmodule
