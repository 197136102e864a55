// Variables of named blocks read and written through the block's name from inside it
// (`init.acc`, `outer.x` from a nested block), as testbenches name their scratch variables.
module top;
  reg [7:0] mem [0:7];
  initial begin : init
    integer j;
    reg [7:0] acc;
    acc = 0;
    for (j = 0; j < 8; j = j + 1) begin
      mem[j] = j * 7;
      acc = acc + mem[j];
    end
    init.acc = init.acc + 4;
    $display("acc=%0d j=%0d mem[3]=%0d", acc, init.j, mem[3]);
    begin : inner
      integer y;
      y = init.acc + 1;
      init.j = inner.y * 10;
      $display("j=%0d y=%0d", init.j, inner.y);
    end
    #1 if (acc == 200 && j == 2010) $display("PASSED"); else $display("FAILED");
    $finish;
  end
endmodule
