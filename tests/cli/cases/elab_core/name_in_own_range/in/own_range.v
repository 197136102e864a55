// The input's range names the input's own name: it reads the local parameter around it.
module top;
  localparam w = 8;
  function [w-1:0] copy;
    input [w-1:0] w;
    copy = w;
  endfunction
  initial $display(copy(21));
endmodule
