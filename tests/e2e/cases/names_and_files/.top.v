// The top module in a source whose name starts with '.': the model still writes its VCD file.
// A net named like a module that the same module instantiates leaves the instance its module.
// An empty connection, and an empty position among printed values.
module top;
  reg [3:0] a = 5;
  reg [7:0] b = 3;
  wire [3:0] leaf, y1;
  wire [31:0] oi;
  wire [63:0] ot;
  leaf u(a, leaf);
  Leaf u1(a, y1);
  counts c(oi, ot, b, );
  initial begin
    #1 $display("leaf=%0d y1=%0d oi=%0d ot=%0d", leaf, y1, $signed(oi), ot);
    b = 20;
    #1 $display("oi=%0d ot=%0d", oi, ot);
    $display("a", , "b");
    if (leaf == 7 && y1 == 6 && oi == 10 && ot == 20000) $display("PASSED");
    else $display("FAILED");
  end
endmodule
