// Selects at the end of dotted names (read, written, indexed by names of the caller) and tasks
// and functions called through instances, with outputs, inouts and a wait.
module leaf(input clk);
  reg [7:0] mem [1:4];
  reg [7:0] q = 8'b1010_0110;
  reg [7:0] flags = 0;
  reg [3:0] hits = 0;
  function [7:0] twice(input [7:0] x);
    twice = 2 * x;
  endfunction
  task get(input [2:0] i, output [7:0] v);
    v = mem[i];
  endtask
  task bump(inout [7:0] v);
    begin
      v = v + 1;
      hits = hits + 1;
    end
  endtask
  task tick(output [3:0] n);
    begin
      @(posedge clk);
      n = hits;
    end
  endtask
  always @(posedge clk) q <= q + 1;
  initial begin
    mem[1] = 11;
    mem[2] = 22;
    mem[3] = 33;
    mem[4] = 44;
  end
endmodule

module mid(input clk);
  leaf l(clk);
endmodule

module top;
  reg clk = 0;
  always #5 clk = ~clk;
  mid m(clk);
  leaf s(clk);
  reg [7:0] v, w;
  reg [15:0] pair = 0;
  reg [3:0] n;
  integer i;
  initial begin
    #1;
    s.get(2, v);
    $display("get %0d", v);
    s.get(3, pair[15:8]);
    $display("pair %h", pair);
    w = 5;
    s.bump(w);
    s.bump(w);
    $display("bump %0d hits %0d", w, s.hits);
    $display("mem %0d %0d", s.mem[4], m.l.mem[1]);
    for (i = 1; i <= 4; i = i + 1) $display("mem[%0d]=%0d", i, s.mem[i]);
    $display("q %b bit %b part %b", s.q, s.q[1], s.q[6:3]);
    s.mem[2] = 99;
    m.l.mem[3] = s.mem[2] + 1;
    i = 2;
    s.flags[7] = 1;
    s.flags[i+:2] = 2'b11;
    $display("written %0d %0d flags %b", s.mem[2], m.l.mem[3], s.flags);
    $display("twice %0d", s.twice(21));
    s.tick(n);
    $display("tick at %0t n=%0d q=%0d", $time, n, s.q);
    if (v == 22 && pair == 16'h2100 && w == 7 && m.l.mem[3] == 100 && s.flags == 8'b1000_1100 && n == 2)
      $display("PASSED");
    else
      $display("FAILED");
    $finish;
  end
endmodule
