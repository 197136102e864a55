// A module whose body is in its header (it has parameters) reads names of a module that comes
// after it in the file: they are signals there, read as such.
module top #(parameter P = 1);
  sub dut();
  wire [3:0] w;
  assign w = dut.q + P;
  initial begin
    #1 $display("q=%0d w=%0d n=%0d", dut.q, w, dut.n);
    if (w == 6 && dut.n == 3 && dut.q == 5) $display("PASSED"); else $display("FAILED");
  end
endmodule

module sub;
  reg [3:0] q;
  wire [3:0] n = 3;
  initial q = 5;
endmodule
