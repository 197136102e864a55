// A declaration's range that names the object being declared reads the name of the scope
// around it, and a local named like a parameter of its module keeps that parameter readable
// in the same body.
module top;
  localparam w = 8;
  parameter n = 3;
  function [7:0] copy;
    input [w-1:0] w;
    copy = w;
  endfunction
  task show;
    input [n:0] n;
    $display("%0d %0d", n, n + 1'b1);
  endtask
  reg [w-1:0] m [0:n];
  initial begin : blk
    reg [w+1:0] w;
    #1 w = 10'h3ff;
    $display(copy(21), " ", w);
    show(4'd9);
    m[n] = 200;
    $display(m[3]);
  end
endmodule
