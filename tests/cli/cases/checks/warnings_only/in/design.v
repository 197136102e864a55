// Warnings of the checks are counted but do not stop the run.
module top(a, y);
  input a;
  output y;
  wire unused;
  localparam L = 1;

  function f;
    reg v;
    f = v;
  endfunction

  assign y = a;
endmodule
