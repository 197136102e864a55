`include "a_defs.v"
module top;
  reg [`_WIDTH-1:0] n;
  initial begin
    n = 0;
    repeat (4) begin
      n = n + `_STEP;
`ifdef _DEFS_V_
`ifdef __SYNTHESIS__
      n = 0;
`else
      $display("n=%0d below %0d: %b", n, `__MAX__, n < `__MAX__);
`endif
`endif
    end
`ifndef _WIDTH
    $display("FAILED");
`else
    if (n == 12) $display("PASSED"); else $display("FAILED");
`endif
  end
endmodule
