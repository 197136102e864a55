`timescale 10ps / 1ps
module decls;
  wire [7:0] a, b, c;
  wire #5 d, e;
  wire x;
  wire (strong0, weak1) w1 = x;
  wire (highz1, strong0) w2 = x;
  wor vectored signed [3:0] #(1, 2, 3) v1 = 4'd0, v2 = 4'd1;
  trireg (medium) t1;
  trireg (strong0, strong1) t2 = x;
  trireg (small) scalared [1:0] #(4) t3, t4;
  supply0 gnd;
  reg [3:0] m [0:15], n;
  reg signed r;
  integer i = 5, j;
  real re;
  realtime rt;
  time tm;
  event ev1, ev2;
  genvar g1, g2;
  wire #3 d3;
  wire #(3) d4;
  wire #(1:2:3) d5;
  wire #(4, 5) d6;
endmodule
