// Bit, part and word selects read, written and waited on: descending, ascending and offset
// vectors, indexed part selects, memories with a low bound, and selects of an integer.
module selects(clk, i, a, b, d, q, p);
  input clk;
  input [2:0] i;
  input [7:0] a;
  input [3:0] b;
  input d;
  output [7:0] q;
  output [3:0] p;
  reg [7:0] q;
  reg [0:7] up;
  reg [11:4] off;
  reg [7:0] mem [8:15];
  wire [3:0] r1 = a[7:4];
  wire [3:0] r2 = up[2:5];
  wire [3:0] r3 = off[9:6];
  wire [3:0] r4 = a[i +: 4];
  wire [3:0] r5 = up[i -: 4];
  wire r6 = a[i] ^ off[i + 4];
  wire [7:0] r7 = mem[i + 8];
  wire r8 = mem[9][i];
  integer n;
  wire r9 = n[3];

  assign p = a[3:0] ^ b;

  always @(posedge clk) begin
    q[i] <= d;
    q[7:6] <= b[1:0];
    up[i +: 2] <= b[1:0];
    off[7:4] <= a[3:0];
    mem[i + 8] <= a;
    mem[8][3:0] <= b;
    n[i] <= d;
  end

  always @(a[3] or mem[10]) n = a[i];
endmodule
