// A register file and an ALU in files of their own, instantiated by the testbench.
module top;
  reg clk, we;
  reg [1:0] wa, ra, rb, op;
  reg [7:0] wd;
  reg failed;
  wire [7:0] da, db, y;
  wire zero;

  regfile rf(clk, we, wa, wd, ra, rb, da, db);
  alu #(8) u_alu(.a(da), .b(db), .op(op), .y(y), .zero(zero));

  always #5 clk = ~clk;

  initial begin
    clk = 0; failed = 0;
    we = 1; wa = 0; wd = 8'd20; ra = 0; rb = 0; op = 0;
    #10 wa = 1; wd = 8'd7;
    #10 wa = 2; wd = 8'd255;
    #10 wa = 3; wd = 8'd0;
    #10 we = 0; ra = 0; rb = 1; op = 0;
    #2 $display("add %0d %0d -> %0d zero %0d", da, db, y, zero);
    if (y != 8'd27) failed = 1;
    #10 op = 1;
    #2 $display("sub %0d %0d -> %0d zero %0d", da, db, y, zero);
    if (y != 8'd13) failed = 1;
    #10 ra = 2; rb = 1; op = 2;
    #2 $display("and %0d %0d -> %0d zero %0d", da, db, y, zero);
    if (y != 8'd7) failed = 1;
    #10 ra = 3; rb = 3; op = 3;
    #2 $display("or %0d %0d -> %0d zero %0d", da, db, y, zero);
    if (zero != 1'b1) failed = 1;
    #10 ra = 1; rb = 2; op = 1;
    #2 $display("sub %0d %0d -> %0d zero %0d", da, db, y, zero);
    if (failed) $display("FAILED"); else $display("PASSED");
    $finish;
  end
endmodule
