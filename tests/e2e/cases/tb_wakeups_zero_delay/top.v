`timescale 1ns/100ps
// Testbench idioms whose order within one time step matters: a process woken by a blocking
// assignment (wait, @ of a variable, a named event) and one after #0 both run before the
// non-blocking updates of that step, so they read the registers' old values. A process does
// not wake itself by writing what it waits on, and may write a variable in the step another
// process wrote it.
module top;
  reg clk = 0;
  always #5 clk = ~clk;

  integer cnt = 0;
  always @(posedge clk) cnt <= cnt + 1;

  reg done = 0, go = 0;
  event ev;
  integer seen_wait = -1, seen_go = -1, seen_ev = -1, seen_zero = -1, failed = 0;

  // Stimulus with its result as an output, shared by two initial blocks in turn.
  reg [7:0] r1, r2;
  task drive;
    input [7:0] v;
    output [7:0] o;
    begin
      @(posedge clk);
      #1.5 o = v + 1;
    end
  endtask

  initial begin
    drive(8'd3, r1);
    $display("r1=%0d at %0t", r1, $time);
    repeat (3) @(posedge clk);
    // cnt <= 4 is pending here: every waiter below must still read 3.
    $display("cnt=%0d at %0t", cnt, $time);
    -> ev;
    go = 1;
    done = 1;
    #0 seen_zero = cnt;
  end
  initial begin
    #12;
    drive(8'd10, r2);
    $display("r2=%0d at %0t", r2, $time);
  end
  initial begin
    wait (done);
    seen_wait = cnt;
  end
  initial begin
    @(posedge go);
    seen_go = cnt;
  end
  initial begin
    @ev;
    seen_ev = cnt;
  end

  reg [3:0] x = 0, y;
  always @(x) if (x < 5 && x > 0) x = x + 1;
  always @(x) y = x + 1;
  initial #3 x = 1;

  initial begin
    #60;
    $display("seen: wait %0d, posedge %0d, event %0d, #0 %0d, cnt now %0d", seen_wait, seen_go, seen_ev, seen_zero, cnt);
    $display("x=%0d y=%0d", x, y);
    if (r1 != 4 || r2 != 11 || x != 2 || y != 3) failed = 1;
    if (seen_wait != 3 || seen_go != 3 || seen_ev != 3 || seen_zero != 3) failed = 1;
    if (failed) $display("FAILED"); else $display("PASSED");
    $finish;
  end
endmodule
