module tasks;
  function [7:0] f1;
    input [3:0] a;
    f1 = a;
  endfunction
  function integer f2(input a, input b);
    reg t;
    f2 = a + b;
  endfunction
  function f3;
    input a, b;
    integer i, j;
    f3 = a;
  endfunction
  function automatic signed real f4(input integer n);
    f4 = n;
  endfunction
  task automatic t1;
    input a;
    output b;
    integer i;
    b = a;
  endtask
  task t2(input [1:0] a, output reg b, inout integer c);
    parameter P = 1;
    b = a;
  endtask
endmodule
