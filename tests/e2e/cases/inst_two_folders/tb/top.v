// The testbench sits in a folder of its own, apart from the modules it instantiates.
module top;
  reg [3:0] a, b, c;
  wire [4:0] ab, bc;

  pair dut(a, b, c, ab, bc);

  initial begin
    a = 4'd9; b = 4'd8; c = 4'd1;
    #1 $display("%0d %0d", ab, bc);
    if (ab == 5'd17 && bc == 5'd9) $display("PASSED"); else $display("FAILED");
    $finish;
  end
endmodule
