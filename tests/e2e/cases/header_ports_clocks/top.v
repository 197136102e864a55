// A clock that comes in through a header port written as a select or a concatenation reaches
// the module's names a little later than the port, yet flip-flops clocked through it sample the
// values from before the edge, as those clocked directly do: a chain of registers, each fed by
// the one before it on the same clock, shifts one step per edge.

module ff(.c(k[0]), .d(din), .q(q));
  input [1:0] k; input [3:0] din; output [3:0] q;
  reg [3:0] q;
  initial q = 0;
  always @(posedge k[0]) q <= din;
endmodule

module ff2(.cd({c, d}), .q({q[3:2], q[1:0]}));
  input c; input [3:0] d; output [3:0] q;
  reg [3:0] q;
  initial q = 0;
  always @(posedge c) q <= d;
endmodule

module top;
  reg clk = 0;
  reg [3:0] cnt = 0;
  wire [3:0] q1, q2, q3, q4;
  integer errors = 0;

  always @(posedge clk) cnt <= cnt + 1;
  ff f1(clk, cnt, q1);
  ff f2(.c(clk), .d(q1), .q(q2));
  ff2 f3({clk, q2}, q3);
  ff2 f4(.cd({clk, q3}), .q(q4));

  always #5 clk = ~clk;

  initial begin
    repeat (8) begin
      @(negedge clk);
      $display("%0t cnt=%0d q1=%0d q2=%0d q3=%0d q4=%0d", $time, cnt, q1, q2, q3, q4);
      if (q1 !== cnt - 4'd1 || (cnt > 1 && q2 !== q1 - 4'd1) || (cnt > 2 && q3 !== q2 - 4'd1) ||
          (cnt > 3 && q4 !== q3 - 4'd1))
        errors = errors + 1;
    end
    $display("%s", errors == 0 ? "PASSED" : "FAILED");
    $finish;
  end
endmodule
