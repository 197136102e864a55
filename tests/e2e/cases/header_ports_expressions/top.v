// Module header ports written as concatenations and selects of the module's own ports: the
// outside sees one port of the expression's width, the module its names. Inputs and outputs,
// ports written without a name, ordered and named connections, widths of parameters, outputs
// that several processes write and registers read back after a blocking write.

// A counter whose load value and step come in one port, and whose state and carry leave in one.
module pack #(parameter W = 4) (.ld({load, step, start}), .st({carry, state}), .clk(k));
  input load; input [1:0] step; input [W-1:0] start; input k;
  output carry; output [W-1:0] state;
  reg carry; reg [W-1:0] state;
  initial begin carry = 0; state = 0; end
  always @(posedge k)
    if (load) {carry, state} <= {1'b0, start};
    else {carry, state} <= state + step;
endmodule

// Selects: the low half has no name (connected by position only), the high half and the
// outputs have names; q is written by two processes.
module sel(bus[3:0], .hi(bus[7:4]), .o(q[2:1]), .b0(q[0]), .nh(r[4:1]));
  input [7:0] bus; output [2:0] q; output [5:0] r;
  reg [2:0] q;
  always @(bus) q[2:1] = bus[5:4] ^ bus[1:0];
  always @(bus) q[0] = ^bus;
  assign r = {1'b0, ~bus[7:4], 1'b1};
endmodule

// Ascending ranges, and an output register written with "=" and read back at once.
module asc(.lo(v[0:1]), .hi(v[2:3]), .o(w[4:7]), .n({cnt[2], cnt[0:1]}), .c(clk));
  input [0:3] v; input clk; output [4:7] w; output [0:2] cnt;
  reg [0:2] cnt;
  assign w = {v[3], v[2], v[1], v[0]};
  initial cnt = 0;
  always @(posedge clk) begin
    cnt = cnt + 1;
    if (cnt == 3'd6) cnt = 0;
  end
endmodule

// The names inside written by an instance and an assignment: each keeps its own bits; the
// instance is bound by name to a module whose ports are expressions.
module mid(.in({i, j}), .out(o[1:0]), .hi(o[4:2]));
  input [2:0] i; input j; output [4:0] o;
  sel s(.hi({i, j}), .nh(o[4:1]));
  assign o[0] = j;
endmodule

module top;
  reg clk = 0;
  reg [6:0] ld;
  wire [4:0] st1;
  wire [8:0] st2;
  reg [7:0] bus;
  wire [1:0] o1, o2;
  wire b01, b02;
  wire [3:0] nh1, nh2;
  reg [3:0] v;
  wire [3:0] w1, w2;
  wire [2:0] n1, n2;
  wire [1:0] mo;
  wire [2:0] mh;
  integer errors = 0;

  pack u1(ld, st1, clk);
  pack #(8) u2(.st(st2), .clk(clk), .ld({ld[6:4], 4'd0, ld[3:0]}));
  pack u3(.st(), .clk(clk), .ld(ld));
  sel s1(bus[3:0], bus[7:4], o1, b01, nh1);
  sel s2(.nh(nh2), .hi(bus[7:4]), .b0(b02), .o(o2));
  asc a1(v[3:2], v[1:0], w1, n1, clk);
  asc a2(.c(clk), .n(n2), .o(w2), .hi(v[1:0]), .lo(v[3:2]));
  mid m1(v, mo, mh);

  always #5 clk = ~clk;

  initial begin
    ld = {1'b1, 2'd1, 4'd9};
    bus = 8'h35;
    v = 4'b1101;
    repeat (12) begin
      @(negedge clk);
      $display("%0t st1=%b st2=%b o1=%b b01=%b nh1=%b nh2=%b w1=%b w2=%b n1=%b n2=%b m=%b%b",
               $time, st1, st2, o1, b01, nh1, nh2, w1, w2, n1, n2, mh, mo);
      if (w1 !== w2 || n1 !== n2 || nh1 !== nh2 || nh1 !== ~bus[7:4] || o1 !== (bus[5:4] ^ bus[1:0]) ||
          b01 !== ^bus || {mh, mo} !== {~v, v[0]})
        errors = errors + 1;
      ld = {1'b0, ld[5:4] + 2'd1, ld[3:0] + 4'd3};
      bus = bus * 8'd7 + 8'd3;
      v = v + 4'd5;
      if ($time > 60) ld[6] = 1;
    end
    $display("%s", errors == 0 ? "PASSED" : "FAILED");
    $finish;
  end
endmodule
