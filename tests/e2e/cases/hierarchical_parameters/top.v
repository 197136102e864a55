// Parameters read through instances: template parameters are no members, so their values come
// from what each instance on the path gives them; local parameters are members.
module leaf #(parameter W = 4, parameter D = W + 1) (output [15:0] w);
  localparam L = W * 2;
  assign w = W;
endmodule

module mid #(parameter K = 2) (output [15:0] a);
  leaf #(K * 3) l(a);
endmodule

module top;
  wire [15:0] w1, a1, a2;
  leaf #(7) u(w1);
  mid m(a1);
  mid #(.K(5)) m2(a2);
  initial begin
    #1;
    $display("%0d %0d %0d %0d", w1, u.W, u.L, u.D);
    $display("%0d %0d %0d %0d", m.l.W, m2.l.W, m2.l.D, m2.K);
    if (u.W == 7 && u.L == 14 && u.D == 8 && m.l.W == 6 && m2.l.D == 16 && m2.K == 5) $display("PASSED");
    else $display("FAILED");
    $finish;
  end
endmodule
