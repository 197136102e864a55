// Output variables that start with a value: written in an ANSI header, in an output
// declaration, and in a register declaration that merges with its port. Each module counts
// from its starting value on clock edges.
module cnt_ansi(input clk, output reg [3:0] q = 4'd5, output integer n = -3, output reg s = 1'b1);
  always @(posedge clk) begin
    q <= q + 1;
    n <= n + 2;
    s <= ~s;
  end
endmodule

module cnt_body(clk, q, t);
  input clk;
  output reg [7:0] q = 8'hA0;
  output integer t = 7;
  always @(posedge clk) begin
    q <= q - 1;
    t <= t * 2;
  end
endmodule

module cnt_merged(clk, q, w);
  input clk;
  output [2:0] q;
  output signed [5:0] w;
  reg [2:0] q = 3'd6;
  reg signed [5:0] w = -6'sd9;
  always @(posedge clk) begin
    q <= q + 1;
    w <= w + 1;
  end
endmodule

module top;
  reg clk = 0;
  wire [3:0] q1;
  wire [31:0] n1;
  wire s1;
  wire [7:0] q2;
  wire [31:0] t2;
  wire [2:0] q3;
  wire signed [5:0] w3;
  integer errors = 0;

  cnt_ansi a(.clk(clk), .q(q1), .n(n1), .s(s1));
  cnt_body b(clk, q2, t2);
  cnt_merged c(clk, q3, w3);

  task show;
    $display("t=%0t q1=%0d n1=%0d s1=%b q2=%h t2=%0d q3=%0d w3=%0d", $time, q1, $signed(n1), s1, q2, t2, q3, w3);
  endtask

  initial begin
    #1 show;
    if (q1 != 5 || $signed(n1) != -3 || s1 != 1 || q2 != 8'hA0 || t2 != 7 || q3 != 6 || w3 != -9)
      errors = errors + 1;
    clk = 1; #1 clk = 0; #1 show;
    clk = 1; #1 clk = 0; #1 show;
    if (q1 != 7 || $signed(n1) != 1 || s1 != 1 || q2 != 8'h9E || t2 != 28 || q3 != 0 || w3 != -7)
      errors = errors + 1;
    if (errors == 0) $display("PASSED"); else $display("FAILED");
    $finish;
  end
endmodule
