module top;
  reg clk = 0, rst_n = 0, rst = 1;
  reg wr = 0, rd = 0; reg [7:0] din = 0; wire [7:0] dout; wire full, empty; wire [2:0] count;
  reg srst = 0, en = 0; wire [3:0] q; wire wrap; wire [7:0] q8; wire wrap8; wire slow;
  reg go = 0; wire [3:0] st; wire busy;
  reg in = 0; wire det; reg [15:0] pattern = 16'b1011_0101_1010_1101;
  reg [7:0] req; wire [2:0] idx; wire valid;
  reg [2:0] sel; reg den; wire [7:0] y;
  integer i, errors = 0, edges = 0, wraps = 0, dets = 0;

  fifo #(.W(8), .D(4), .AW(2)) u_fifo (.clk(clk), .rst_n(rst_n), .wr(wr), .rd(rd), .din(din),
     .dout(dout), .full(full), .empty(empty), .count(count));
  counter u_cnt (.clk(clk), .rst_n(rst_n), .srst(srst), .en(en), .q(q), .wrap(wrap));
  counter #(.W(8), .MAX(8'd200)) u_cnt8 (.clk(clk), .rst_n(rst_n), .srst(srst), .en(1'b1), .q(q8), .wrap(wrap8));
  clkdiv #(3) u_div (.clk(clk), .rst_n(rst_n), .clk_out(slow));
  onehot_fsm u_fsm (.clk(clk), .rst(rst), .go(go), .state(st), .busy(busy));
  mealy u_mealy (.clk(clk), .rst_n(rst_n), .in(in), .det(det));
  prio u_prio (.req(req), .idx(idx), .valid(valid));
  decoder u_dec (.sel(sel), .en(den), .y(y));

  always #5 clk = ~clk;
  always @(posedge slow) edges = edges + 1;
  always @(posedge clk) if (wrap) wraps = wraps + 1;

  initial begin
    // combinational blocks first, at time 0 .. 20
    den = 1;
    for (i = 0; i < 8; i = i + 1) begin
      sel = i; #1;
      if (y != (8'd1 << i)) begin errors = errors + 1; $display("dec %0d: %b", sel, y); end
    end
    den = 0; #1 if (y != 0) errors = errors + 1;
    req = 0; #1 $display("req=%b idx=%0d valid=%b", req, idx, valid);
    if (valid) errors = errors + 1;
    for (i = 0; i < 8; i = i + 1) begin
      req = (8'h80 >> i) | 8'h01; #1;
      $display("req=%b idx=%0d valid=%b", req, idx, valid);
      if (idx != 7 - i || !valid) errors = errors + 1;
    end

    @(negedge clk) rst_n = 1; rst = 0; go = 1;
    // FIFO: five writes into four places, then four reads
    for (i = 0; i < 5; i = i + 1) begin
      wr = 1; din = 8'hA0 + i; @(negedge clk);
    end
    wr = 0;
    $display("st=%b busy=%b full=%b empty=%b count=%0d dout=%h", st, busy, full, empty, count, dout);
    if (!full || count != 4 || dout != 8'hA0) errors = errors + 1;
    rd = 1;
    for (i = 0; i < 4; i = i + 1) begin
      if (dout != 8'hA0 + i) begin errors = errors + 1; $display("read %h", dout); end
      @(negedge clk);
    end
    rd = 0;
    $display("full=%b empty=%b count=%0d", full, empty, count);
    if (!empty || full) errors = errors + 1;
    wr = 1; rd = 1; din = 8'h55; @(negedge clk); wr = 0; rd = 0;
    $display("after both: empty=%b count=%0d dout=%h", empty, count, dout);

    // Mealy detector over a pattern
    for (i = 15; i >= 0; i = i - 1) begin
      in = pattern[i]; #1;
      if (det) dets = dets + 1;
      @(negedge clk);
    end
    $display("dets=%0d", dets);
    if (dets != 6) errors = errors + 1;

    // Counters
    en = 1;
    #200;
    $display("q=%0d q8=%0d edges=%0d wraps=%0d st=%b", q, q8, edges, wraps, st);
    @(negedge clk) srst = 1; @(negedge clk) srst = 0;
    $display("after srst q=%0d q8=%0d", q, q8);
    if (q != 0 || q8 != 0) errors = errors + 1;
    #3 rst_n = 0; #1 $display("async q=%0d q8=%0d slow=%b", q, q8, slow);
    if (q8 != 0 || slow != 0) errors = errors + 1;
    if (errors == 0) $display("PASSED"); else $display("FAILED %0d", errors);
    $finish;
  end
endmodule
