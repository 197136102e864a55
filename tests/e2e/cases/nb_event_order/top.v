`timescale 1ns/1ns
// Non-blocking updates land only once the active events of their time step have settled, so
// a flop whose clock passes through a net with a driver, a continuous assignment, a buf or a
// chain of three assignments still samples what its data held before the edge: a register, a
// select, a memory word, an output port of an instance, a value written by two blocks, a
// delayed write maturing at that edge; so does a primitive flop. A process woken by a
// non-blocking update reads the nets that a blocking write of the step drives through a chain.
primitive dff_udp(q, clk, d);
  output q;
  reg q;
  input clk, d;
  initial q = 0;
  table
    r 0 : ? : 0;
    r 1 : ? : 1;
    f ? : ? : -;
    ? * : ? : -;
  endtable
endprimitive

module stage(input clk, input [3:0] d, output reg [3:0] q = 0);
  always @(posedge clk) q <= d;
endmodule

module top;
  reg clk = 0;
  always #5 clk = ~clk;

  wire clk_w = clk;
  wire clk_a;
  assign clk_a = clk;
  wire clk_g;
  buf g1(clk_g, clk);
  wire c1 = clk, c2 = c1, c3 = c2;

  reg [3:0] cnt = 0;
  always @(posedge clk) cnt <= cnt + 1;

  // Data written at the edge of clk, in several forms.
  reg [7:0] lanes = 0;
  always @(posedge clk) lanes[3:0] <= cnt;
  always @(posedge clk) lanes[7:4] <= ~cnt;
  reg [3:0] mem [0:3];
  integer k;
  initial for (k = 0; k < 4; k = k + 1) mem[k] = 0;
  always @(posedge clk) mem[cnt[1:0]] <= cnt;
  reg [3:0] late = 0;
  always @(posedge clk) late <= #10 cnt;
  wire [3:0] sq;
  stage s1(clk, cnt, sq);

  // Flops on the derived clocks.
  reg [3:0] q_w = 0, q_a = 0, q_g = 0, q_3 = 0, q_lo = 0, q_hi = 0, q_m = 0, q_l = 0, q_s = 0;
  always @(posedge clk_w) q_w <= cnt;
  always @(posedge clk_a) q_a <= cnt;
  always @(posedge clk_g) q_g <= cnt;
  always @(posedge c3) q_3 <= cnt;
  always @(posedge clk_a) begin
    q_lo <= lanes[3:0];
    q_hi <= lanes[7:4];
    q_m <= mem[cnt[1:0]];
    q_l <= late;
    q_s <= sq;
  end
  wire u_q;
  dff_udp u1(u_q, clk_g, cnt[0]);

  // Checked between the edges, once every flop has seen its data written (cnt counts the
  // edges): each holds what its data held before the edge.
  integer failed = 0;
  always @(negedge clk)
    if (cnt >= 5 && (q_w != cnt - 4'd1 || q_a != cnt - 4'd1 || q_g != cnt - 4'd1 || q_3 != cnt - 4'd1 ||
                     q_lo != cnt - 4'd2 || q_hi != ~(cnt - 4'd2) || q_s != cnt - 4'd2 || q_l != cnt - 4'd3 ||
                     q_m != cnt - 4'd5 || u_q != !cnt[0])) begin
      failed = failed + 1;
      $display("t=%0t cnt=%0d: q_w=%0d q_a=%0d q_g=%0d q_3=%0d lanes %0d/%0d mem %0d late %0d port %0d udp %b",
               $time, cnt, q_w, q_a, q_g, q_3, q_lo, q_hi, q_m, q_l, q_s, u_q);
    end

  // The chain settles before the process that a non-blocking update wakes reads it.
  reg r = 0, d = 0;
  wire w1 = r, w2 = w1, w3 = w2;
  initial begin
    #23 r = 1;
    d <= 1;
  end
  initial begin
    @(d);
    $display("t=%0t w3=%b", $time, w3);
    if (w3 !== 1'b1) failed = failed + 1;
  end

  initial begin
    #98;
    $display("t=%0t cnt=%0d q_w=%0d q_a=%0d q_g=%0d q_3=%0d lanes %0d/%0d mem %0d late %0d port %0d udp %b",
             $time, cnt, q_w, q_a, q_g, q_3, q_lo, q_hi, q_m, q_l, q_s, u_q);
    if (failed) $display("FAILED"); else $display("PASSED");
    $finish;
  end
endmodule
