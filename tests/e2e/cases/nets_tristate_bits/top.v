`timescale 1ns/1ns
// One-bit tri-state drivers taken from bits of vectors (the pad idiom), and the bits of one
// vector driven by processes of different kinds.
module top;
  reg [3:0] d, a, b;
  reg oe, en;
  wire pin;
  assign pin = oe ? d[3] : 1'bz;
  assign pin = oe ? 1'bz : d[0];
  wire y = en ? a[2] : 1'bz;
  wire w = en ? (a[1] & b[1]) : 1'bz;
  reg r;
  always @* if (oe) r = d[0]; else r = 1'bz;
  wire [1:0] m;
  assign #1 m[0] = a[0];
  assign #2 m[1] = a[1];
  wire [1:0] g;
  assign g[0] = a[0];
  and g1(g[1], a[0], a[1]);
  wire [7:0] v;
  assign v[5:5] = oe ? a[3] : 1'bz;
  assign v[5] = oe ? 1'bz : b[3];
  assign v[4:0] = a[3:0] + b[3:0];
  assign v[7:6] = b[1:0];
  reg failed;

  initial begin
    failed = 0;
    d = 4'b1001; oe = 1; en = 1; a = 4'b1111; b = 4'b0010;
    #5 $display("pin %b y %b w %b r %b m %b g %b v %b", pin, y, w, r, m, g, v);
    if (pin !== 1'b1 || w !== 1'b1 || v !== 8'b10110001) failed = 1;
    a = 4'b0101; oe = 0; b = 4'b1011;
    #1 $display("pin %b y %b w %b m %b g %b v %b", pin, y, w, m, g, v);
    #2 $display("pin %b y %b w %b m %b g %b v %b", pin, y, w, m, g, v);
    if (pin !== 1'b1 || y !== 1'b1 || w !== 1'b0 || m !== 2'b01 || g !== 2'b01) failed = 1;
    d = 4'b0110; oe = 1;
    #1 $display("pin %b r %b v %b", pin, r, v);
    if (pin !== 1'b0 || r !== 1'b0 || v !== 8'b11010000) failed = 1;
    if (failed) $display("FAILED"); else $display("PASSED");
    $finish;
  end
endmodule
