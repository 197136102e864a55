// Dotted names into named blocks nested in named blocks, read and written from another process
// of the module and through an instance.
module sub;
  initial begin : blk
    reg [7:0] x;
    x = 1;
    begin : inner
      reg [7:0] y;
      y = 7;
      #3 y = y + 1;
      begin : deepest
        integer z;
        z = 40;
        #2 z = z + y;
      end
    end
  end
endmodule

module top;
  sub u();
  initial begin : blk
    reg [7:0] x;
    x = 3;
    #1;
    begin : inner
      reg [7:0] y;
      y = 4;
      #8 $display("inner reads %0d", y);
    end
  end
  initial begin
    #2;
    $display("%0d %0d %0d %0d", blk.x, blk.inner.y, u.blk.x, u.blk.inner.y);
    blk.inner.y = blk.inner.y + 10;
    #4;
    $display("%0d %0d", u.blk.inner.y, u.blk.inner.deepest.z);
    u.blk.inner.deepest.z = 100;
    #2 $display("%0d", u.blk.inner.deepest.z);
    if (blk.inner.y == 14 && u.blk.inner.deepest.z == 100) $display("PASSED");
    else $display("FAILED");
  end
endmodule
