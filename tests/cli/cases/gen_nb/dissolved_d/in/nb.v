// Constructs that dissolve into processes of their non-blocking assignments.
module nb(clk, rst, d, q);
  input clk;
  input rst;
  input [7:0] d;
  output [7:0] q;
  reg [7:0] q;
  reg [7:0] r, s, u, v, w, x, y;
  reg [3:0] hi, lo;
  event go;

  // a clocked block of two
  always @(posedge clk or negedge rst) begin
    q <= d;
    r <= q;
  end
  // the same with a blocking assignment stays one process
  always @(posedge clk) begin
    s <= d;
    u = s;
  end
  // waits queued in front of the assignment
  always @(negedge clk) #2 v <= d;
  always @(posedge clk) begin
    @(negedge clk) w <= d;
  end
  // under @* each is sensitive to what it reads; a level list is kept
  always @* begin
    x <= d + r;
    y <= 1;
  end
  always @(d or r) begin
    {hi, lo} <= d;
    s <= #3 r;
  end
  always @(go) u <= r;
  initial begin
    r <= 0;
    v <= 1;
    #5 w <= 2;
  end
endmodule
