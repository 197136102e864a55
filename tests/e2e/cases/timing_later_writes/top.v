`timescale 1ns/1ns
// Timing forms of testbenches: #0 resumes once continuous assignments have settled; an
// intra-assignment event control holds up only its own write, which takes the value at once
// and lands at the event; a delayed non-blocking write takes the indexes of its target when
// the statement runs, and writes of different bits of one vector maturing together all land.
module top;
  reg clk = 0;
  always #5 clk = ~clk;

  reg [7:0] a = 0;
  wire [7:0] w = a + 1;
  wire [7:0] w2 = w * 2;

  reg [3:0] d = 3, q = 0, q2 = 0;
  reg [7:0] mem [0:3];
  reg [7:0] bits = 0, flags = 0;
  reg [31:0] bytes = 0;
  reg [3:0] mw [0:3];
  integer i, k;
  integer failed = 0;

  initial begin
    for (i = 0; i < 4; i = i + 1) begin mem[i] = 0; mw[i] = 0; end
    #1 a = 7;
    #0 $display("t=%0t w=%0d w2=%0d", $time, w, w2);
    if (w != 8 || w2 != 16) failed = failed + 1;

    q <= @(posedge clk) d;
    q2 <= repeat (2) @(posedge clk) d + 1;
    $display("t=%0t went on q=%0d q2=%0d", $time, q, q2);
    d = 9;
    @(negedge clk) $display("t=%0t q=%0d q2=%0d", $time, q, q2);
    if (q != 3 || q2 != 0) failed = failed + 1;
    @(negedge clk) $display("t=%0t q=%0d q2=%0d", $time, q, q2);
    if (q != 3 || q2 != 4) failed = failed + 1;

    for (i = 0; i < 4; i = i + 1) mem[i] <= #2 8'h10 + i;
    for (i = 0; i < 4; i = i + 1) bits[2 * i] <= #2 1;
    for (i = 0; i < 4; i = i + 1) bytes[i * 8 +: 8] <= #1 8'ha0 + i;
    for (i = 0; i < 4; i = i + 1) mw[i][i] <= #2 1'b1;
    for (i = 0; i < 2; i = i + 1) mw[0][i + 2] <= #2 1'b1;
    k = 2;
    flags[k] <= #3 1;
    k = 6;
    #5 $display("t=%0t mem=%h %h %h %h bits=%b bytes=%h flags=%b mw=%b %b %b %b", $time,
                mem[0], mem[1], mem[2], mem[3], bits, bytes, flags, mw[0], mw[1], mw[2], mw[3]);
    if (mem[0] != 8'h10 || mem[3] != 8'h13 || bits != 8'b01010101 || bytes != 32'ha3a2a1a0 ||
        flags != 8'b00000100 || mw[2] != 4'b0100 || mw[0] != 4'b1101) failed = failed + 1;
    if (failed) $display("FAILED"); else $display("PASSED");
    $finish;
  end
endmodule
