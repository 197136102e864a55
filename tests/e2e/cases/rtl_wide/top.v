// Vectors of 65 to 128 bits: arithmetic of narrower operands into wide targets, wrap-around at
// the width, shifts, selects, and concatenations on both sides.
module top;
  reg [127:0] a, b, c, prod; reg [63:0] x, y; reg [64:0] e; reg [95:0] f; reg [71:0] w72;
  reg signed [79:0] s; reg [7:0] lo; reg [119:0] mid; reg [31:0] h; reg cy; reg [63:0] sum64;
  reg [3:0] n, hi4, lo4; reg [7:0] c8; reg [15:0] w16; reg [6:0] sh; reg [7:0] pos;
  wire [127:0] sum = a + b;
  wire [127:0] rot = a ^ {b[63:0], b[127:64]};
  wire [64:0] e2 = e << 1;
  wire [64:0] xy = x + y;
  wire eq = (a == b), lt = (a < b);
  integer errors = 0;
  initial begin
    a = 128'hffff_ffff_ffff_ffff_ffff_ffff_ffff_fff0;
    b = 128'h0000_0000_0000_0001_0000_0000_0000_0020;
    x = 64'hffff_ffff_ffff_ffff; y = 64'h0000_0001_0000_0003; h = 32'hffff_ffff;
    e = 65'h1_0000_0000_0000_0001;
    #1 $display("sum=%h rot=%h eq=%b lt=%b e2=%h xy=%h", sum, rot, eq, lt, e2, xy);
    if (sum != 128'h0000_0000_0000_0001_0000_0000_0000_0010 || xy != 65'h1_0000_0001_0000_0002) errors = errors + 1;
    c = a - b; $display("diff=%h", c);
    c = a >> 68; $display("shr=%h", c);
    c = b << 100; $display("shl=%h", c);
    c = ~a; $display("not=%h", c);
    {lo, mid} = a; $display("lo=%h mid=%h", lo, mid);

    prod = x * y; $display("prod=%h", prod);
    if (prod != 128'h0000_0001_0000_0002_ffff_fffe_ffff_fffd) errors = errors + 1;
    {cy, sum64} = x + y; $display("cy=%b sum64=%h", cy, sum64);
    if (!cy) errors = errors + 1;
    w72 = x << 4; $display("w72=%h", w72);
    w72 = ~h; $display("w72=%h", w72);
    w72 = -h; $display("w72=%h", w72);
    w72 = h * h * h; $display("w72=%h", w72);
    if (w72 != 72'hfd_0000_0002_ffff_ffff) errors = errors + 1;
    $display("sum65=%h", x + y + 65'd0);
    $display("wrap=%b %b", a + 128'h10 == 0, (a + 128'h10) >> 1);
    e = e + 65'h0_ffff_ffff_ffff_ffff; $display("e=%h", e);
    f = {3{32'hdeadbeef}}; f = f * 3; $display("f3=%h", f);

    s = -80'sd12345678901234567; $display("s=%0d %h", s, s);
    s = s >>> 4; $display("s>>>4=%0d", s);
    if (s != -80'sd771604931327161) errors = errors + 1;
    $display("s*s=%0d lt=%b", s * s, s < 0);

    sh = 100; $display("shr=%h sra=%h", {x, y} >> sh, $signed({x, y}) >>> sh);
    $display("xor=%b and=%b or=%b", ^a, &a, |a);
    pos = 61; n = b[pos +: 4]; $display("nib=%h", n);
    $display("top=%h", {4'hf, 72'd1 << 70});

    n = 4'hc; c8 = 8'h81;
    {hi4, lo4} = c8; {lo4, hi4} = {hi4, lo4}; $display("hi4=%h lo4=%h", hi4, lo4);
    {w16[3:0], w16[15:8], w16[7:4]} = 16'habcd; $display("w16=%h", w16);
    {c8[3:0], w16[15:12]} = {n, 4'h7} ^ 8'hff; $display("c8=%h w16=%h", c8, w16);
    if (w16 != 16'h8cda || c8 != 8'h83) errors = errors + 1;
    if (errors == 0) $display("PASSED"); else $display("FAILED %0d", errors);
    $finish;
  end
endmodule
