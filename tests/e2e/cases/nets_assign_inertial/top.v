`timescale 1ns/1ns
// Delays of continuous assignments and of nets declared with a driver are inertial: a value
// comes one delay after the last change of what it reads, a pulse shorter than the delay leaves
// no trace, and the delay is that of the transition (rise, fall, turn-off; a vector's longest
// bit). Delayed assignments to parts of one vector change each on its own.
module top;
  reg [7:0] v;
  reg a, b, sel, en;
  reg [3:0] lo, hi, d;
  wire [7:0] vy;
  wire ab, rf;
  wire #(2,4) w = sel;
  wire [7:0] vv;
  wire [3:0] s, t;
  assign #3 vy = v;
  assign #3 ab = a | b;
  assign #(2,6) rf = a;
  assign #2 vv[3:0] = lo;
  assign #2 vv[7:4] = hi;
  assign #(2,6) s = d;
  assign #(3,7,5) t = en ? d : 4'bz;

  // Each change at a time of its own: changes of one time have no order in Verilog.
  always @(vy) if ($time > 10) $display("%0t vy=%0d", $time, vy);
  always @(ab) if ($time > 10) $display("%0t ab=%b", $time, ab);
  always @(rf) if ($time > 10) $display("%0t rf=%b", $time, rf);
  always @(w) if ($time > 10) $display("%0t w=%b", $time, w);
  always @(vv) if ($time > 10) $display("%0t vv=%h", $time, vv);
  always @(s) if ($time > 10) $display("%0t s=%b", $time, s);
  always @(t)
    if ($time > 10) begin
      if (t === 4'bzzzz) $display("%0t t off", $time);
      else $display("%0t t=%b", $time, t);
    end

  initial begin
    v = 0; a = 0; b = 0; sel = 0; en = 1; lo = 0; hi = 0; d = 0;
    #20 a = 1;          // rf rises after 2, ab after 3
    #1 b = 1;           // ab stays 1: its change stands
    #9 b = 0;
    #1 a = 0;           // rf falls after 6, ab after 3
    #10 a = 1;
    #1 a = 0;           // shorter than either delay: no trace
    #10 sel = 1;
    #1 sel = 0;         // shorter than the rise: no trace
    #10 sel = 1;
    #3 sel = 0;         // w rises after 2, falls 4 after the fall
    #10 lo = 3;
    #1 hi = 5;          // each part 2 after its own change
    #10 v = 1;
    #1 v = 2;
    #1 v = 3;           // vy takes only the last, 3 after it
    #10 d = 4'b0011;    // s rises after 2, t after 3
    #10 d = 4'b0101;    // a bit falls: s after 6, t after 7
    #10 d = 4'b0000;
    #10 en = 0;         // t turns off after 5
    #10 en = 1;         // from z: its bits fall, after 7
    #10 d = 4'b1001;
    #1 d = 4'b1000;     // before 1001 came: only 1000 comes
    #20 $display("%0t vy=%0d vv=%h s=%b t=%b", $time, vy, vv, s, t);
    if (vy === 8'd3 && vv === 8'h53 && s === 4'b1000 && t === 4'b1000) $display("PASSED");
    else $display("FAILED");
    $finish;
  end
endmodule
