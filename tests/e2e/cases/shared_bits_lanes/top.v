// Registers whose bits are written by separate always blocks at the same clock edge: per-bit
// flops, byte lanes with their own enables, bits at indexes known only when the model runs (of
// an integer, and indexes outside it that write nothing), and a task that writes one half for the block that calls it.
`timescale 1ns/1ns
module top;
  reg clk = 0;
  reg a, b;
  reg [3:0] q, prev;
  reg [31:0] word, din;
  reg [3:0] we;
  integer flags;
  reg [4:0] set_at, clr_at;
  reg set_en, clr_en;
  integer off_at;
  reg [7:0] t;
  reg [3:0] lo_in, hi_in;

  always #5 clk = ~clk;

  // per-bit flops, and a reader that sees the value before the edge
  always @(posedge clk) q[0] <= a;
  always @(posedge clk) q[1] <= b;
  always @(posedge clk) q[3:2] <= {a, b};
  always @(posedge clk) prev <= q;

  // byte lanes
  always @(posedge clk) if (we[0]) word[7:0] <= din[7:0];
  always @(posedge clk) if (we[1]) word[15:8] <= din[15:8];
  always @(posedge clk) if (we[2]) word[8*2 +: 8] <= din[23:16];
  always @(posedge clk) if (we[3]) word[31:24] <= din[31:24];

  // variable bit positions of an integer
  always @(posedge clk) flags[off_at] <= 1'b0;
  always @(posedge clk) if (set_en) flags[set_at] <= 1'b1;
  always @(posedge clk) if (clr_en) flags[clr_at] <= 1'b0;
  always @(posedge clk) flags[off_at * 2] <= 1'b0;

  // one half through a task
  task load_hi;
    input [3:0] v;
    t[7:4] <= v;
  endtask
  always @(posedge clk) load_hi(hi_in);
  always @(posedge clk) t[3:0] <= lo_in;

  initial begin
    a = 1; b = 0; q = 0; prev = 0;
    word = 32'h0; din = 32'h11223344; we = 4'b0101;
    flags = 32'hF0; set_en = 1; clr_en = 1; set_at = 0; clr_at = 4; off_at = -1;
    t = 0; lo_in = 4'h5; hi_in = 4'hA;
    @(negedge clk);
    $display("q=%b prev=%b word=%h flags=%h t=%h", q, prev, word, flags, t);
    a = 0; b = 1; din = 32'hAABBCCDD; we = 4'b1010; set_at = 31; clr_at = 7; off_at = 32; hi_in = 4'h3; lo_in = 4'hC;
    @(negedge clk);
    $display("q=%b prev=%b word=%h flags=%h t=%h", q, prev, word, flags, t);
    we = 4'b0000; set_en = 0; clr_at = 0; din = 0;
    @(negedge clk);
    $display("q=%b prev=%b word=%h flags=%h t=%h", q, prev, word, flags, t);
    if (q == 4'b0110 && prev == 4'b0110 && word == 32'hAA22CC44 && flags == 32'h80000060 && t == 8'h3C)
      $display("PASSED");
    else
      $display("FAILED");
    $finish;
  end
endmodule
