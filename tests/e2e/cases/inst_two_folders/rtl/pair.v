// Two adders, one of another file of the same folder.
module pair(input [3:0] a, input [3:0] b, input [3:0] c, output [4:0] ab, output [4:0] bc);
  adder u1(a, b, ab);
  adder u2(.a(b), .b(c), .s(bc));
endmodule
