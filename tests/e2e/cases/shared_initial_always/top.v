// Registers written by an initial block with blocking assignments and by always blocks, and
// blocking and non-blocking writes of different bits at one clock edge; memory words whose
// bits two blocks write at one edge; branches of a fork writing bits at one time.
`timescale 1ns/1ns
module top;
  reg clk = 0;
  reg [3:0] q;
  reg [7:0] cnt;
  reg [3:0] m;
  reg d;
  reg load;
  reg [7:0] r;
  reg [7:0] mem [0:3];
  reg [3:0] f;
  integer i;

  always #5 clk = ~clk;

  // the initial block writes bits before and after a wait; the always block another bit
  always @(posedge clk) q[2] <= 1'b1;

  // a counter that the initial block starts and later reloads between edges
  initial cnt = 0;
  always @(posedge clk) cnt <= cnt + 1;

  // at one edge: a non-blocking bit and blocking bits of one register
  always @(posedge clk) m[0] <= d;
  always @(posedge clk) m[3:1] = m[3:1] + 1;

  // at one edge: a blocking write of the whole and a non-blocking write of bit 0, which lands last
  always @(posedge clk) if (load) r = 8'h80;
  always @(posedge clk) r[0] <= 1'b1;

  // memory words: two blocks write halves of one word, a third the next word
  always @(posedge clk) mem[1][3:0] <= mem[1][3:0] + 1;
  always @(posedge clk) mem[1][7:4] <= mem[1][7:4] + 2;
  always @(posedge clk) mem[2] <= mem[1];

  initial begin
    q = 0;
    q[0] = 1;
    m = 0; d = 1; load = 0; r = 8'h10;
    for (i = 0; i < 4; i = i + 1) mem[i] = 8'h00;
    @(negedge clk);
    q[1] = 1;
    $display("q=%b cnt=%0d m=%b r=%h mem=%h %h", q, cnt, m, r, mem[1], mem[2]);
    #2 cnt = 8'd100;
    q[3] = #1 1'b1;
    load = 1; d = 0;
    @(negedge clk);
    $display("q=%b cnt=%0d m=%b r=%h mem=%h %h", q, cnt, m, r, mem[1], mem[2]);
    load = 0;
    @(negedge clk);
    $display("q=%b cnt=%0d m=%b r=%h mem=%h %h", q, cnt, m, r, mem[1], mem[2]);
    f = 4'b0000;
    fork
      #1 f[0] = 1'b1;
      #1 f[1] <= 1'b1;
      begin #1 f[3:2] = 2'b10; end
    join
    #1 $display("f=%b", f);
    if (f == 4'b1011 && q == 4'b1111 && cnt == 102 && m == 4'b0110 && r == 8'h81 && mem[1] == 8'h63 && mem[2] == 8'h42)
      $display("PASSED");
    else
      $display("FAILED");
    $finish;
  end
endmodule
