// Module header ports named otherwise outside than inside (.q(y)): instances connect the
// outside name, by name or by position, and the module reads and writes the inside name. The
// two names are one port, so a clock that comes in under another name reaches its flip-flops
// as the data from the same edge does not. Outside names may equal inside ones (.a(b), .b(a)),
// and renamed ports may stand among plain ones.

// A register: the clock and data come in under other names, the state leaves as q.
module flop #(parameter W = 4) (.clock(c), .d(din), .q(state), .rst(r));
  input c, r; input [W-1:0] din; output [W-1:0] state;
  reg [W-1:0] state;
  always @(posedge c or posedge r)
    if (r) state <= 0;
    else state <= din;
endmodule

// Names swapped between outside and inside, and an inside net named like an outside port.
module swap(.a(b), .b(a), .s(sum));
  input b; output a; output [1:0] sum;
  wire s;
  assign s = ~b;
  assign a = s;
  assign sum = b + s + 1'b1;
endmodule

// An output register that two processes write, renamed.
module pulse(.tick(t), .out(o));
  input t; output o;
  reg o;
  initial o = 0;
  always @(posedge t) o = 1;
  always @(negedge t) o = 0;
endmodule

// Renamed ports among plain ones, by position and by name; an output left unconnected.
module mix(.q(y), a, .c(k), b);
  output [3:0] y; input [3:0] a; input k; input b;
  reg [3:0] y;
  always @(posedge k) y <= b ? a : ~a;
endmodule

module top;
  reg clk = 0, rst = 1;
  reg [3:0] cnt;
  wire [3:0] q1, q2, q3;
  reg x;
  wire y1, y2;
  wire [1:0] s1, s2;
  wire p1, p2;
  integer errors = 0;

  // The counter and the flip-flops change at the same edge: each flop takes the count from
  // before the edge.
  always @(posedge clk) cnt <= rst ? 4'd0 : cnt + 4'd1;
  flop f1(clk, cnt, q1, rst);
  flop f2(.q(q2), .d(cnt), .clock(clk), .rst(rst));
  flop #(4) f3(.clock(clk), .d(q2), .q(q3), .rst(rst));
  swap w1(x, y1, s1);
  swap w2(.b(y2), .s(s2), .a(x));
  pulse u1(clk, p1);
  pulse u2(.out(p2), .tick(clk));
  pulse u3(.out(), .tick(clk));
  wire [3:0] m1, m2;
  mix x1(m1, cnt, clk, x);
  mix x2(.a(cnt), .b(x), .q(m2), .c(clk));
  mix x3(.q(), .a(cnt), .b(x), .c(clk));

  always #5 clk = ~clk;

  initial begin
    x = 0;
    #12 rst = 0;
    repeat (8) begin
      @(negedge clk) #1;
      $display("%0t cnt=%0d q1=%0d q2=%0d q3=%0d x=%b y1=%b y2=%b s1=%0d s2=%0d p1=%b p2=%b",
               $time, cnt, q1, q2, q3, x, y1, y2, s1, s2, p1, p2);
      if (q1 !== cnt - 4'd1 || q2 !== q1 || (q2 > 0 && q3 !== q2 - 4'd1) || y1 !== ~x || y2 !== y1 ||
          s1 !== 2 || s2 !== 2)
        errors = errors + 1;
      @(posedge clk) #1;
      if (m1 !== (x ? cnt - 4'd1 : ~(cnt - 4'd1)) || m2 !== m1) errors = errors + 1;
      $display("%0t p1=%b p2=%b m1=%0d m2=%0d", $time, p1, p2, m1, m2);
      x = ~x;
    end
    $display("%s", errors == 0 ? "PASSED" : "FAILED");
    $finish;
  end
endmodule
