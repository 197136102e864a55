// A testbench that reaches into its design by dotted names: it reads, waits on edges and
// changes of, and writes registers and nets of instances one and two levels down.
module counter(input clk);
  reg done;
  reg [3:0] n;
  wire [3:0] twice;
  initial begin
    done = 0;
    n = 0;
    #25 done = 1;
  end
  always @(posedge clk) n <= n + 1;
  assign twice = n + n;
endmodule

module wrapper(input clk);
  reg flag;
  counter c(.clk(clk));
endmodule

module top;
  reg clk;
  integer errors;
  wrapper w(.clk(clk));

  initial clk = 0;
  always #5 clk = ~clk;

  initial begin
    errors = 0;
    @(posedge w.c.clk);
    $display("edge at %0d", $time);
    wait (w.c.done);
    $display("done at %0d: n = %0d, twice = %0d", $time, w.c.n, w.c.twice);
    @(w.c.n);
    $display("n changed at %0d to %0d", $time, w.c.n);
    w.flag = 1;
    #1 if (w.flag !== 1'b1) errors = errors + 1;
    if (w.c.twice != 2 * w.c.n) errors = errors + 1;
    if (errors == 0) $display("PASSED"); else $display("FAILED");
    $finish;
  end
endmodule
