// Parameters overridden by position, by name and by defparam, and defaults computed from
// another parameter of the same instance.
module leaf #(parameter W = 2, parameter D = W * 3, parameter E = 7) (output [15:0] w, output [15:0] d,
                                                                     output [15:0] e);
  assign w = W;
  assign d = D;
  assign e = E;
endmodule

module top;
  parameter W = 100;
  wire [15:0] w1, d1, e1, w2, d2, e2, w3, d3, e3, w4, d4, e4, w5, d5, e5;
  reg failed;

  leaf #(4) u_ordered(w1, d1, e1);
  leaf #(.E(1)) u_named(w2, d2, e2);
  leaf #(5, 4, 3) u_all(w3, d3, e3);
  leaf u_defparam(w4, d4, e4);
  defparam u_defparam.W = 6;
  leaf #(.D(9)) u_both(w5, d5, e5);
  defparam u_both.D = 11;

  initial begin
    failed = 0;
    #1;
    $display("ordered  %0d %0d %0d", w1, d1, e1);
    $display("named    %0d %0d %0d", w2, d2, e2);
    $display("all      %0d %0d %0d", w3, d3, e3);
    $display("defparam %0d %0d %0d", w4, d4, e4);
    $display("both     %0d %0d %0d", w5, d5, e5);
    if (d1 != 16'd12 || d2 != 16'd6 || e2 != 16'd1 || d4 != 16'd18 || d5 != 16'd11) failed = 1;
    if (failed) $display("FAILED"); else $display("PASSED");
    $finish;
  end
endmodule
