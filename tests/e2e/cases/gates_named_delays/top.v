`timescale 1ns/1ns
// Gates without an instance name whose delay is a parameter written without parentheses:
// each output follows its inputs that many units later. Inputs change at even times, outputs
// are read at odd times.
module top;
  parameter D = 4;
  localparam E = 2;
  reg a = 0, b = 1, en = 1;
  wire y1, y2, y3, y4;
  integer errors = 0;

  and #D (y1, a, b);
  not #E (y2, a), (y4, b);
  bufif1 (strong0, strong1) #D (y3, a, en);

  task show;
    $display("t=%0t y1=%b y2=%b y3=%b y4=%b", $time, y1, y2, y3, y4);
  endtask

  initial begin
    #5 show;
    if ({y1, y2, y3, y4} != 4'b0100) errors = errors + 1;
    #5 a = 1;                                              // 10
    #1 show;
    if ({y1, y2, y3, y4} != 4'b0100) errors = errors + 1;  // nothing yet
    #2 show;
    if ({y1, y2, y3, y4} != 4'b0000) errors = errors + 1;  // the not gate, at 12
    #2 show;
    if ({y1, y2, y3, y4} != 4'b1010) errors = errors + 1;  // and, bufif1, at 14
    if (errors == 0) $display("PASSED"); else $display("FAILED");
    $finish;
  end
endmodule
