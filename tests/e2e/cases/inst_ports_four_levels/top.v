// Named and ordered connections through four levels of hierarchy.
module leaf(input [3:0] a, input [3:0] b, output [4:0] s, output c);
  assign s = a + b;
  assign c = a > b;
endmodule

module l3(input [3:0] x, input [3:0] y, output [4:0] z, output g);
  leaf u(.b(y), .s(z), .a(x), .c(g));
endmodule

module l2(input [3:0] p, input [3:0] q, output [4:0] r, output g);
  l3 u(p, q, r, g);
endmodule

module l1(input [3:0] i, input [3:0] j, output [4:0] o, output g);
  l2 u(.r(o), .g(g), .p(i), .q(j));
endmodule

module top;
  reg [3:0] a, b;
  wire [4:0] s;
  wire g;
  reg failed;

  l1 dut(a, b, s, g);

  initial begin
    failed = 0;
    a = 4'd3; b = 4'd4;
    #1 $display("%0d + %0d = %0d, greater %0d", a, b, s, g);
    if (s != 5'd7 || g != 1'b0) failed = 1;
    a = 4'd15; b = 4'd9;
    #1 $display("%0d + %0d = %0d, greater %0d", a, b, s, g);
    if (s != 5'd24 || g != 1'b1) failed = 1;
    a = 4'd0; b = 4'd0;
    #1 $display("%0d + %0d = %0d, greater %0d", a, b, s, g);
    if (failed) $display("FAILED"); else $display("PASSED");
    $finish;
  end
endmodule
