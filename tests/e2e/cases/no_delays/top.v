// Option -d: without delays every process is a method, and the statements run in order.
`timescale 1ns/1ns
module top;
  initial begin
    $display("a");
    #5 $display("b");
    repeat (2) #1 $display("c");
    begin : named
      $display("d");
      #1 $display("e");
    end
    #5 $display("f");
    $finish;
  end
endmodule
