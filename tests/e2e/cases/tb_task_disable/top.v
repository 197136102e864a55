// `disable` of the task around the statement ends the call early, its outputs as written so
// far: a search that stops at its first hit, and a wait that gives up after some cycles.
module top;
  reg clk = 0;
  integer n = 0, r;
  reg ok;
  always #5 clk = ~clk;
  always @(posedge clk) n <= n + 1;

  task find;
    input [7:0] v;
    output integer idx;
    integer k;
    begin
      idx = -1;
      for (k = 0; k < 8; k = k + 1)
        if (v[k]) begin idx = k; disable find; end
    end
  endtask

  task wait_for_three;
    input integer cycles;
    output done;
    begin
      done = 0;
      repeat (cycles) begin
        @(posedge clk);
        if (n >= 3) begin done = 1; disable wait_for_three; end
      end
    end
  endtask

  initial begin
    find(8'b0010_1000, r);
    $display("idx=%0d", r);
    find(8'b0, r);
    $display("idx=%0d", r);
    wait_for_three(10, ok);
    $display("ok=%b n=%0d t=%0t", ok, n, $time);
    wait_for_three(0, ok);
    $display("ok=%b", ok);
    $display("PASSED");
    $finish;
  end
endmodule
