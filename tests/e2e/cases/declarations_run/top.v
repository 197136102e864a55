// Declarations at work: initial values, integers shared by two processes, times, reals,
// strings, parameters, supply and pulled nets, wide values and a leaf 100 bits wide.
module leaf #(parameter W = 8) (input [W-1:0] d, output [W-1:0] q);
  assign q = ~d;
endmodule
module top;
  parameter P = 5;
  parameter signed N = -3;
  parameter [39:0] BIG = 40'hAB_CDEF_0123;
  localparam real R = 1.25;
  localparam S = "hi";
  reg [3:0] r = 4'd9;
  reg signed [7:0] sr = -8'sd5;
  reg b = 1'b1;
  integer i;
  integer count = 2;
  time t;
  real x;
  reg [8*5:1] str;
  reg [99:0] wide;
  reg [99:0] wd;
  wire [99:0] wq;
  supply1 [3:0] vdd;
  supply0 gnd;
  tri1 [1:0] up;
  reg clk = 0;
  leaf #(100) u(wd, wq);

  always #5 clk = ~clk;
  always @(posedge clk) count <= count + 1;

  initial begin
    for (i = 0; i < 4; i = i + 1) count = count + i;
    #1 $display("r=%d sr=%d b=%b count=%0d", r, sr, b, count);
    $display("P=%0d N=%0d BIG=%h R=%f S=%s", P, N, BIG, R, S);
    $display("vdd=%b gnd=%b up=%b", vdd, gnd, up);
    x = 2.5; x = x * R;
    t = 40'd1099511627775;
    str = "hello";
    wide = 100'h8_0000_0000_0000_0000_0000_0001;
    wd = 100'h1;
    #1 $display("x=%f t=%0d str=%s", x, t, str);
    $display("wide=%h wq=%h", wide, wq);
    $display("lits %d %d %d %h %o %d %d %h", 8'sb1010, 4'sb1010, -4'sb1010, 12'hABC, 8'o17, 36'h8_0000_0001, 'b101, 8'shF0);
    #20 $display("count=%0d i=%0d", count, i);
    $finish;
  end
endmodule
