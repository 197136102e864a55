// Functions and tasks whose ranges are the parameters of plain classes (-p): a function's
// result type, and the copy that a caller through an instance makes of a task's output.
module mem #(parameter dw = 4, parameter aw = 2) ();
  reg [dw-1:0] m [0:(1<<aw)-1];
  function [dw-1:0] inc(input [dw-1:0] v);
    inc = v + 1;
  endfunction
  task rd(input [aw-1:0] a, output [dw-1:0] d);
    d = inc(m[a]);
  endtask
  task wr(input [aw-1:0] a, input [dw-1:0] d);
    m[a] = d;
  endtask
endmodule

module top;
  parameter W = 6;
  reg [7:0] q;
  reg [W-1:0] t;
  mem u0();
  function [W-1:0] twice(input [W-1:0] v);
    twice = v << 1;
  endfunction
  initial begin
    u0.wr(5, 4'h5);
    u0.rd(5, q);
    t = twice(6'd40);
    $display("q=%h t=%0d", q, t);
    if (q == 8'h6 && t == 16) $display("PASSED");
    else $display("FAILED");
  end
endmodule
