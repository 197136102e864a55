// Module headers with empty ports (module m(a, , c), module m(, a)): an empty port takes a
// position and connects nothing, so what an instance gives there by position goes nowhere;
// the other ports connect by position or by name, inputs and outputs alike.

module mid(a, , c, , y);
  input a; input [3:0] c; output [4:0] y;
  assign y = c + a;
endmodule

module first(, q, d, clk);
  output [2:0] q; input [2:0] d; input clk;
  reg [2:0] q;
  initial q = 0;
  always @(posedge clk) q <= d;
endmodule

module top;
  reg clk = 0, a = 0;
  reg [3:0] c = 0;
  reg [2:0] d = 0;
  wire [4:0] y1, y2, y3;
  wire [2:0] q1, q2;
  wire unused;
  integer errors = 0;

  mid m1(a, c[0], c, 4'hf, y1);
  mid m2(.y(y2), .c(c), .a(a));
  mid m3(a, , c, , y3);
  first f1(unused, q1, d, clk);
  first f2(.clk(clk), .q(q2), .d(d));

  always #5 clk = ~clk;

  initial begin
    repeat (6) begin
      @(negedge clk);
      $display("%0t a=%b c=%0d d=%0d y1=%0d y2=%0d y3=%0d q1=%0d q2=%0d", $time, a, c, d, y1, y2, y3, q1, q2);
      if (y1 !== c + a || y2 !== y1 || y3 !== y1 || q2 !== q1) errors = errors + 1;
      a = ~a;
      c = c + 4'd3;
      d = d + 3'd5;
    end
    $display("%s", errors == 0 ? "PASSED" : "FAILED");
    $finish;
  end
endmodule
