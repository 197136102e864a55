// Functions in RTL, a ?: mux chain, wires declared with their value, a dual-port RAM with a
// write bypass, and dotted names into a parameterised instance.
module dp #(parameter W = 8) (input clk, input [1:0] sel, input [W-1:0] a, b, c, d,
  output [W-1:0] m, output reg [W-1:0] r, output [W+1:0] total);
  function [W-1:0] maxf(input [W-1:0] x, input [W-1:0] y);
    maxf = x > y ? x : y;
  endfunction
  function integer clog2(input integer v);
    integer t;
    begin
      clog2 = 0; t = v - 1;
      while (t > 0) begin clog2 = clog2 + 1; t = t >> 1; end
    end
  endfunction
  function signed [W:0] sdiff(input [W-1:0] x, input [W-1:0] y);
    sdiff = {1'b0, x} - {1'b0, y};
  endfunction
  wire [W+1:0] s4 = a + b + c + d;
  assign total = s4;
  assign m = sel == 2'b00 ? a : sel == 2'b01 ? b : sel == 2'b10 ? c : d;
  always @(posedge clk) r <= maxf(maxf(a, b), maxf(c, d));
  wire signed [W:0] df = sdiff(a, b);
  wire neg = df < 0;
  wire [3:0] l = clog2(W);
endmodule
module dpram (input clk, input we, input [3:0] wa, input [7:0] wd, input [3:0] ra, input [3:0] rb,
  output reg [7:0] qa, output reg [7:0] qb);
  reg [7:0] mem [15:0];
  always @(posedge clk) begin
    if (we) mem[wa] <= wd;
    qa <= mem[ra];
    qb <= (we && wa == rb) ? wd : mem[rb];
  end
endmodule
module top;
  reg clk = 0; reg [1:0] sel; reg [7:0] a, b, c, d; wire [7:0] m, r; wire [9:0] total;
  reg we = 0; reg [3:0] wa = 0, ra = 0, rb = 0; reg [7:0] wd = 0; wire [7:0] qa, qb;
  integer i, errors = 0;
  dp u (.clk(clk), .sel(sel), .a(a), .b(b), .c(c), .d(d), .m(m), .r(r), .total(total));
  dpram ram (.clk(clk), .we(we), .wa(wa), .wd(wd), .ra(ra), .rb(rb), .qa(qa), .qb(qb));
  reg rwe = 0; reg [3:0] raddr = 0; reg [15:0] rdin = 0; wire [15:0] rdout; wire [7:0] v1, v2;
  reg mc, mc2; reg signed [3:0] sn, sn2; reg [3:0] un; wire [7:0] mix, nested, pmix; wire signed [7:0] smix;
  ram #(4, 16) r16 (.clk(clk), .we(rwe), .addr(raddr), .din(rdin), .dout(rdout));
  dflt d1 (.v(v1));
  dflt #(7) d2 (.v(v2));
  defparam d1.P = 3;
  signmux sm (.c(mc), .c2(mc2), .sn(sn), .sn2(sn2), .un(un), .mix(mix), .smix(smix), .nested(nested), .pmix(pmix));
  always #5 clk = ~clk;
  initial begin
    a = 8'd200; b = 8'd201; c = 8'd3; d = 8'd255;
    for (i = 0; i < 4; i = i + 1) begin sel = i; #1 $display("sel=%0d m=%0d total=%0d df=%0d neg=%b l=%0d", sel, m, total, u.df, u.neg, u.l); end
    @(negedge clk) $display("r=%0d", r);
    if (r != 255 || total != 659 || u.df != -1 || u.df + 1 != 0) errors = errors + 1;
    for (i = 0; i < 16; i = i + 1) begin
      @(negedge clk) we = 1; wa = i; wd = i * 17; rb = i;
    end
    @(negedge clk) we = 0;
    for (i = 0; i < 4; i = i + 1) begin
      ra = i; rb = 15 - i; @(negedge clk) $display("qa=%0d qb=%0d", qa, qb);
      if (qa != i * 17) errors = errors + 1;
    end
    sn = -3; sn2 = -4; un = 4'd13; mc = 1; mc2 = 0;
    #1 $display("v1=%0d v2=%0d mix=%h smix=%0d nested=%h pmix=%h", v1, v2, mix, smix, nested, pmix);
    if (v1 != 6 || v2 != 14 || mix != 8'h0d || smix != -3 || nested != 8'h0d || pmix != 8'h0d) errors = errors + 1;
    mc = 0; #1 $display("mix=%h smix=%0d nested=%h", mix, smix, nested);
    @(negedge clk) raddr = 3; @(negedge clk) $display("rdout=%0d", rdout);
    if (rdout != 11) errors = errors + 1;
    rwe = 1; rdin = 16'hbeef; @(negedge clk) rwe = 0; @(negedge clk) $display("rdout=%h", rdout);
    if (rdout != 16'hbeef) errors = errors + 1;
    if (errors == 0) $display("PASSED"); else $display("FAILED %0d", errors);
    $finish;
  end
endmodule
