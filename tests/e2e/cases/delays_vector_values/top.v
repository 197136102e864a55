// Delays given by vectors, nets, times and 64-bit parameters: any integral value counts time
// units, in process waits, delayed non-blocking writes, continuous assignments and gates.
`timescale 1ns/1ns
module top;
  reg [7:0] d = 3;
  time td = 4;
  reg q = 0, i = 0;
  wire [7:0] dw = 2;
  wire o, o2, o3;
  parameter [39:0] BIG = 40'd6;
  assign #dw o = i;
  buf #(dw) b1(o2, i);
  bufif1 #(dw, d) b2(o3, i, 1'b1);
  initial begin
    q <= #d 1;
    #(d + 1) $display("t=%0t q=%b", $time, q);
    i = 1;
    #1 $display("t=%0t o=%b o2=%b o3=%b", $time, o, o2, o3);
    #td $display("t=%0t o=%b o2=%b o3=%b", $time, o, o2, o3);
    #BIG $display("t=%0t", $time);
    q <= #(td) 0;
    q <= #(BIG + 1) 1;
    #(d + 2) $display("t=%0t q=%b", $time, q);
    #(BIG - d) $display("t=%0t q=%b", $time, q);
    if (q === 1'b1 && o === 1'b1 && $time == 23) $display("PASSED");
    else $display("FAILED");
  end
endmodule
