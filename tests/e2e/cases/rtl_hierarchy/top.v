module top;
  reg clk = 0;
  reg [15:0] d = 16'h1000; wire [15:0] q; wire [16:0] sum; wire [11:0] q12; wire [12:0] sum12;
  reg [3:0] ad = 4'd7; wire [7:0] t; wire [1:0] p; wire [7:0] t2; wire [5:0] t3; wire [3:0] pp;
  reg we = 0, rst = 1, en = 0; reg [2:0] wa = 0, ra1 = 0, ra2 = 0; reg [15:0] wd = 0; reg [7:0] data = 0;
  wire [15:0] rd1, rd2; wire [7:0] crc; wire [15:0] s; wire par;
  integer i, errors = 0;

  upper #(.W(16)) u (.clk(clk), .d(d), .q(q), .sum(sum));
  upper u12 (.clk(clk), .d(d[11:0] + 12'hff0), .q(q12), .sum(sum12));
  accwrap w (.clk(clk), .d(ad), .total(t), .p(p));
  acc a2 (.clk(clk), .d(ad), .total({t3, t2[1:0]}), .parts(pp));
  regfile rf (.clk(clk), .we(we), .wa(wa), .wd(wd), .ra1(ra1), .ra2(ra2), .rd1(rd1), .rd2(rd2));
  crc8 c (.clk(clk), .rst(rst), .en(en), .data(data), .crc(crc));
  lfsr16 l (.clk(clk), .rst(rst), .s(s), .par(par));

  always #5 clk = ~clk;

  initial begin
    #1 $display("init q=%h sum=%h q12=%h sum12=%h", q, sum, q12, sum12);
    if (q != 1 || u.m.l1.q != 3) errors = errors + 1;
    d = 16'hfffe;
    for (i = 0; i < 6; i = i + 1) begin
      @(negedge clk);
      $display("q=%h sum=%h q12=%h | t=%0d p=%0d t2=%0d t3=%0d pp=%b", q, sum, q12, t, p, t2[1:0], t3, pp);
    end
    if (q != 16'h0001 || sum != 17'h00002 || q12 != 12'hff1) errors = errors + 1;
    if (t != 2 || p != 3 || pp != 4'b1110 || {t3, t2[1:0]} != 8'd2) errors = errors + 1;

    rst = 0;
    for (i = 0; i < 8; i = i + 1) begin
      we = 1; wa = i; wd = 16'h1111 * i + 16'h0f0f; @(negedge clk);
    end
    we = 0;
    for (i = 0; i < 8; i = i + 1) begin
      ra1 = i; ra2 = 7 - i; #1;
      $display("r%0d=%h r%0d=%h", ra1, rd1, ra2, rd2);
      if (rd1 != (i == 0 ? 0 : 16'h1111 * i + 16'h0f0f)) errors = errors + 1;
    end
    $display("lfsr=%h par=%b", s, par);
    @(negedge clk) en = 1;
    // the bytes of "123456789", made from a string literal and an integer
    for (i = 0; i < 9; i = i + 1) begin data = "1" + i; @(negedge clk); end
    en = 0;
    $display("crc=%h lfsr=%h par=%b", crc, s, par);
    if (crc != 8'hf4) errors = errors + 1;
    if (errors == 0) $display("PASSED"); else $display("FAILED %0d", errors);
    $finish;
  end
endmodule
