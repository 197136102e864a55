// Constructs made only of non-blocking assignments, which option -n splits into processes of
// their own: clocked blocks, an edge or reset list, @*, a level list, a named event, waits in
// front of an assignment, a delayed write, initial blocks and a class template. The model
// prints the same with -n and without.
`timescale 1ns/1ns
module sub #(parameter W = 4) (input clk, input [W-1:0] din, output [W-1:0] q);
  reg [W-1:0] p = 0, r = 0;
  assign q = r;
  always @(posedge clk) begin
    p <= din;
    r <= p;
  end
endmodule

module top;
  reg clk = 0, rst = 1;
  reg [7:0] d = 8'h10;
  reg [7:0] a = 0, b = 0, c = 0;
  reg [7:0] x = 1, y = 2;
  reg [7:0] sum = 0, diff = 0;
  reg [3:0] hi = 0, lo = 0;
  reg [7:0] late = 0, later = 0, delayed = 0, ev = 0;
  reg [7:0] i0 = 0, i1 = 0, i2 = 0;
  reg tick = 0;
  event go;
  wire [5:0] q6;

  sub #(.W(6)) u(.clk(clk), .din(d[5:0]), .q(q6));

  always #5 clk = ~clk;

  always @(posedge clk or negedge rst) begin
    a <= d;
    b <= a;
    c <= b;
  end
  always @(posedge clk) begin
    x <= y;
    y <= x;
  end
  always @* begin
    sum <= a + b;
    diff <= a - c;
  end
  always @(d or c) {hi, lo} <= d ^ c;
  always @(negedge clk) #2 late <= a;
  always @(posedge clk) begin
    @(negedge clk) later <= b;
  end
  always @(posedge clk) delayed <= #3 c;
  always @(go) ev <= ev + 1;
  always begin
    #7 tick <= ~tick;
  end
  initial begin
    i0 <= 8'd7;
    i1 <= 8'd9;
    #12 i2 <= 8'd11;
  end

  initial begin
    #1 rst = 0;
    #1 rst = 1;
    #1 d = 8'h21;
    #1 -> go;
    repeat (4) begin
      #5 $display("%0t: a=%h b=%h c=%h x=%0d y=%0d sum=%h diff=%h hi=%h lo=%h", $time, a, b, c, x, y, sum, diff, hi, lo);
      $display("%0t: late=%h later=%h delayed=%h ev=%0d tick=%b i=%0d,%0d,%0d q6=%h", $time, late, later, delayed,
               ev, tick, i0, i1, i2, q6);
      #4 d = d + 8'h11;
      #1 -> go;
    end
    #2 $display("%0t: a=%h b=%h c=%h x=%0d y=%0d later=%h ev=%0d q6=%h hi=%h lo=%h", $time, a, b, c, x, y, later, ev, q6, hi, lo);
    if (a == 8'h65 && b == 8'h54 && c == 8'h43 && x == 2 && y == 1 && later == 8'h43 && ev == 5 && i2 == 11 &&
        q6 == 6'h14 && hi == 4'h2 && lo == 4'h6)
      $display("PASSED");
    else
      $display("FAILED");
    $finish;
  end
endmodule
