module top;
  reg [3:0] op; reg signed [7:0] a, b; reg [2:0] sh; reg signed [15:0] a16, b16;
  wire signed [7:0] y; wire flag; wire signed [15:0] y16; wire f16;
  reg [7:0] u; wire signed [15:0] p, pm; wire [15:0] pu; wire signed [8:0] sum9; wire [7:0] q, r;
  wire ltm, lts;
  wire signed [7:0] ys;
  reg [7:0] x; wire [7:0] rev, gray, bin; wire [3:0] pop, lzc;
  reg [15:0] d; reg [3:0] bsh; wire [7:0] win; wire [15:0] rot;
  integer errors = 0, k;

  alu u_alu (.op(op), .a(a), .b(b), .sh(sh), .y(y), .flag(flag));
  alu #(16) u_alu16 (.op(op), .a(a16), .b(b16), .sh(sh), .y(y16), .flag(f16));
  mulsx u_mul (.a(a), .b(b), .u(u), .p(p), .pu(pu), .pm(pm), .sum9(sum9), .q(q), .r(r),
               .lt_mixed(ltm), .lt_signed(lts));
  sat u_sat (.a(a), .b(b), .y(ys));
  bitops u_bits (.x(x), .rev(rev), .gray(gray), .bin(bin), .pop(pop), .lzc(lzc));
  barrel u_bar (.d(d), .sh(bsh), .win(win), .rot(rot));

  task check_alu(input [7:0] exp, input expf);
    begin
      #1 $display("op=%0d a=%0d b=%0d -> y=%0d flag=%b | y16=%0d f16=%b", op, a, b, y, flag, y16, f16);
      if (y !== exp || flag !== expf) begin errors = errors + 1; $display("  expected %h %b", exp, expf); end
    end
  endtask

  initial begin
    sh = 3'd2; a16 = -16'sd1000; b16 = 16'sd300;
    a = -8'sd100; b = -8'sd50;
    op = 0; check_alu(8'h6a, 1'b1);
    op = 1; check_alu(8'hce, 1'b0);
    a = 8'sd100; op = 1; check_alu(8'h96, 1'b1);
    op = 2; check_alu(8'h44, 0); op = 3; check_alu(8'hee, 0); op = 4; check_alu(8'haa, 0);
    a = -8'sd100; op = 5; check_alu(8'he7, 0);
    op = 6; check_alu(8'h27, 0);
    op = 7; check_alu(8'h70, 0);
    op = 8; check_alu(8'h01, 1);
    op = 9; check_alu(8'h01, 1);
    op = 10; check_alu(8'h64, 0);
    a = 8'h0b; op = 11; check_alu(8'hfb, 0);
    a = -8'sd3; b = 8'sd7; op = 12; check_alu(8'heb, 0);
    op = 15; check_alu(8'hff, 0);
    for (k = 0; k < 8; k = k + 1) begin
      a = -8'sd128 + k * 37; sh = k; op = 5; #1;
      if (y != (a >>> sh)) begin errors = errors + 1; $display("sra %0d >>> %0d = %0d", a, sh, y); end
    end

    a = -7; b = 2; u = 8'hf0; #1;
    $display("p=%0d pu=%0d pm=%0d sum9=%0d q=%0d r=%0d ltm=%b lts=%b", p, pu, pm, sum9, $signed(q), $signed(r), ltm, lts);
    if (p != -14 || pu != 498 || pm != -1680 || q != 8'hfd || r != 8'hff || ltm || lts) errors = errors + 1;
    a = -128; b = -128; #1;
    $display("p=%0d pu=%0d sum9=%0d", p, pu, sum9);
    if (p != 16384 || sum9 != -256) errors = errors + 1;

    a = 100; b = 100; #1 $display("sat %0d", ys); if (ys != 127) errors = errors + 1;
    a = -100; b = -100; #1 $display("sat %0d", ys); if (ys != -128) errors = errors + 1;
    a = -100; b = 50; #1 $display("sat %0d", ys); if (ys != -50) errors = errors + 1;

    x = 8'b0010_1101; #1;
    $display("rev=%b gray=%b bin=%b pop=%0d lzc=%0d", rev, gray, bin, pop, lzc);
    if (rev != 8'b1011_0100 || bin != x || pop != 4 || lzc != 2) errors = errors + 1;
    x = 8'hff; #1 $display("pop=%0d lzc=%0d", pop, lzc);
    if (pop != 8 || lzc != 0) errors = errors + 1;
    x = 0; #1 $display("pop=%0d lzc=%0d", pop, lzc);
    if (pop != 0 || lzc != 8) errors = errors + 1;

    d = 16'hA5C3;
    for (k = 0; k <= 8; k = k + 4) begin
      bsh = k; #1 $display("sh=%0d win=%h rot=%h", bsh, win, rot);
    end
    if (win != 8'ha5 || rot != 16'hc3a5) errors = errors + 1;
    if (errors == 0) $display("PASSED"); else $display("FAILED %0d", errors);
    $finish;
  end
endmodule
