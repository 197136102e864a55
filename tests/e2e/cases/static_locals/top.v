// Variables of tasks, functions and named blocks have static storage: they keep their values
// from one call or pass to the next, are reachable by their dotted names, carry no event (a
// wait on a task's argument waits on the signals of its condition; @* around a named block
// is sensitive to what the block reads from outside itself), and blocks of one name in
// different parents each keep their own variables.
module top;
  reg clk = 0;
  reg [7:0] a = 3, y;
  reg [2:0] state = 0;
  integer errors = 0;

  always #5 clk = ~clk;
  always @(posedge clk) state <= state + 1;

  always @(posedge clk) begin : hist
    integer count;
    count = count + 1;
    if (count <= 3) $display("t=%0t hist.count=%0d", $time, count);
  end

  always @* begin : comb
    reg [7:0] t;
    t = a + 1;
    y = t * 2;
  end

  task tick;
    integer calls;
    begin
      calls = calls + 1;
      $display("tick %0d", calls);
    end
  endtask

  task store(input [7:0] v);
    reg [7:0] keep;
    begin
      if (v != 0) keep = v;
      $display("keep %0d", keep);
    end
  endtask

  task ok;
    reg error;
    begin
      if (error) errors = errors + 1;
      error = 1;
    end
  endtask

  function [7:0] acc(input [7:0] v);
    reg [7:0] sum;
    begin
      sum = sum + v;
      acc = sum;
    end
  endfunction

  function automatic [7:0] fib(input [7:0] n);
    reg [7:0] m;
    begin
      m = n;
      fib = n < 2 ? n : fib(n - 1) + fib(m - 2);
    end
  endfunction

  task wait_state(input [2:0] s);
    reg [2:0] seen;
    begin
      wait (state == s);
      seen = state;
      $display("t=%0t state %0d", $time, seen);
    end
  endtask

  initial begin : main
    integer k;
    hist.count = 0;
    tick.calls = 0;
    acc.sum = 0;
    ok.error = 0;
    tick; tick; tick;
    store(77); store(0);
    ok;
    $display("acc %0d", acc(5));
    $display("acc %0d fib %0d", acc(6), fib(10));
    #1 $display("y=%0d", y);
    a = 10;
    #1 $display("y=%0d", y);
    wait_state(3);
    $display("hist.count=%0d tick.calls=%0d store.keep=%0d", hist.count, tick.calls, store.keep);
    for (k = 0; k < 2; k = k + 1) begin : twice
      integer n;
      if (k == 0) n = 40;
      n = n + 1;
      $display("twice.n=%0d", n);
    end
    fork
      begin : b1 integer x; x = 1; #3 $display("b1 x=%0d", x); end
      begin : b2 integer x; x = 2; #4 $display("b2 x=%0d", x); end
    join
    begin : outer1 begin : inner integer q; q = 5; end end
    begin : outer2 begin : inner integer q; q = 6; $display("inner q %0d", q); disable inner; q = 7; end end
    if (errors == 0 && tick.calls == 3 && store.keep == 77 && y == 22 && ok.error == 1) $display("PASSED");
    else $display("FAILED");
    $finish;
  end
endmodule
