`timescale 1ns/1ns
// Values of more than 64 bits and shifts: parts of wide vectors into narrower targets of every
// kind (register, integer, task and port arguments, nets), wide vectors as truth values and
// repeat counts, ** beyond 64 bits, wide values to reals and reals back, shift counts of the
// width or more.
module inc(input [7:0] a, output [7:0] y);
  assign y = a + 1;
endmodule

module top;
  reg clk;
  reg [127:0] b;
  reg [31:0] w;
  integer n;
  reg [99:0] wide;
  wire [7:0] n8, y8;
  reg [127:0] r128;
  reg [95:0] v96;
  reg [63:0] x;
  reg [7:0] a;
  reg signed [7:0] s;
  real rr;

  task show;
    input [31:0] v;
    $display("task argument %h", v);
  endtask

  assign n8 = wide[99:92];
  inc u(.a(wide[99:92]), .y(y8));
  always @(posedge clk) w <= b[127:96];

  initial begin
    clk = 0;
    b = 128'hdeadbeef_00000000_11111111_22222222;
    wide = 100'hf_0000_0000_0000_0000_0000_0001;
    n = b[127:96];
    $display("integer %h", n);
    show(b[127:96]);
    #1 clk = 1;
    #1 $display("register %h net %h port %h", w, n8, y8);
    wide = 100'h8_0000_0000_0000_0000_0000_0000;
    $display("truth %b %b %b", !wide, wide && clk, wide ? 1'b1 : 1'b0);
    if (wide) $display("if wide");
    n = 0;
    while (wide) begin
      wide = wide >> 40;
      n = n + 1;
    end
    $display("while %0d", n);
    wide = 100'h0_0028_0000_0000_0000_0000_0000;
    repeat (wide[83:81]) $display("repeat");
    r128 = 2 ** 100;
    $display("power %h", r128);
    v96 = 96'h1_0000_0000_0000_0001;
    r128 = v96 ** 2;
    $display("power wide %h", r128);
    rr = b;
    $display("to real %e", rr);
    rr = 1e20;
    x = rr;
    b = rr;
    $display("from real %0d %h", x, b);
    rr = -1e20;
    b = rr;
    $display("negative   %h", b);
    x = 64'hffff_ffff_ffff_fffe;
    n = 70;
    a = 8'h82;
    s = -8'sd3;
    $display("shifts %h %h %h %h", x >> 64, a >> n, a << n, x << n);
    $display("arith  %0d %0d %h", s >>> n, s >>> 2, 1 << n);
    n = -1;
    $display("negative count %h %h", a << n, a >> 4'sb1111);
    wide = 100'h8_0000_0000_0000_0000_0000_0005;
    casez (wide[99:60])
      40'h80_0000_000?: $display("casez of a wide part");
      default: $display("casez missed");
    endcase
    for (n = 0; n < wide[99:97]; n = n + 1) $display("loop %0d", n);
    // Parts of more than 64 bits at positions known when the model runs.
    b = 128'hfedcba98_76543210_01234567_89abcdef;
    n = 4;
    r128 = b[n +: 100];
    $display("wide part %h", r128);
    r128 = 0;
    r128[n +: 100] = 100'hf_ffff_ffff_ffff_ffff_ffff_ffff;
    $display("wide part written %h", r128);
  end
endmodule
