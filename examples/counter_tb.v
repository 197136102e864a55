// Testbench of the counter: a clock, a reset, then counting with pauses. It prints the count
// after every clock edge it looks at and checks it against what it expects.
module top;
  reg clk, rst, en;
  wire [3:0] q;
  wire carry;
  integer errors;
  integer expected;

  counter dut(.clk(clk), .rst(rst), .en(en), .q(q), .carry(carry));

  initial clk = 0;
  always #5 clk = ~clk;

  task check;
    begin
      $display("time %0d: q = %0d, carry = %b", $time, q, carry);
      if (q != expected) begin
        $display("  expected %0d", expected);
        errors = errors + 1;
      end
    end
  endtask

  initial begin
    errors = 0;
    expected = 0;
    rst = 1;
    en = 0;
    #12 rst = 0;
    check;
    en = 1;
    repeat (3) begin
      #10 expected = expected + 1;
      check;
    end
    en = 0;
    #20 check;
    en = 1;
    repeat (12) #10 expected = expected + 1;
    check;
    #10 expected = 0;
    check;
    if (errors == 0) $display("PASSED"); else $display("FAILED: %0d errors", errors);
    $finish;
  end
endmodule
