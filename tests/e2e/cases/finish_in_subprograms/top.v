// $finish inside a function that returns a value, under a named block, reached through a task:
// the run ends there, and nothing after the calls runs.
module top;
  reg clk = 0;
  reg [7:0] count = 0;

  function [7:0] checked(input [7:0] v);
    begin : body
      if (v > 3) begin
        $display("limit at %0d", v);
        $display("PASSED");
        $finish;
      end
      checked = v + 1;
    end
  endfunction

  task step;
    begin
      count = checked(count);
      $display("count=%0d", count);
    end
  endtask

  always #5 clk = ~clk;
  always @(posedge clk) begin
    step;
    $display("after step");
  end
  initial #1000 begin
    $display("FAILED");
    $finish;
  end
endmodule
