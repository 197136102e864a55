`timescale 1ns/1ns
// Rise and fall delays of gates, and pulses shorter than a delay that leave no trace. Inputs and
// outputs change at even times only; the outputs are printed at odd times.
module inverter #(parameter D = 2) (output y, input a);
  not #(D) g(y, a);
endmodule

module top;
  reg a, b, show;
  wire y_and, y_or, y_not, y_buf, y_inv;

  and #(4, 6) g1(y_and, a, b);
  or #2 g2(y_or, a, b);
  not #(2, 4) g3(y_not, a);
  buf #(6, 2) g4(y_buf, b);
  inverter #(6) u_inv(y_inv, b);   // a gate in a class template, with a parameter as delay

  initial begin
    a = 0; b = 0; show = 0;
    #8 show = 1;
    #2 a = 1; b = 1;   // 10: and rises at 14, or at 12, not falls at 14, buf rises at 16
    #10 a = 0;         // 20: and would fall at 26, not rises at 22
    #4 a = 1;          // 24: and stays 1, not falls at 28
    #6 b = 0;          // 30: and would fall at 36, buf falls at 32
    #4 b = 1;          // 34: and stays 1, buf rises at 40
    #16 $display("PASSED");
    $finish;
  end

  always begin
    #1;
    if (show) $display("%0t and %b or %b not %b buf %b inv %b", $time, y_and, y_or, y_not, y_buf, y_inv);
    #1;
  end
endmodule
