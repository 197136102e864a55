`timescale 1ns/1ns
// A bus driven by enable gates, one of them enabled at a time.
module top;
  reg d0, d1, d2, d3;
  reg e0, e1, e2, e3;
  wire bus;
  reg failed;

  bufif1 (bus, d0, e0);
  bufif0 (bus, d1, e1);
  notif1 #(2, 3) n1(bus, d2, e2);
  notif0 n0(bus, d3, e3);

  task drive_with;
    input [1:0] which;
    begin
      e0 = which == 0;
      e1 = which != 1;
      e2 = which == 2;
      e3 = which != 3;
    end
  endtask

  initial begin
    failed = 0;
    d0 = 1; d1 = 0; d2 = 1; d3 = 1;
    drive_with(0);
    #10 $display("bufif1 drives %b", bus);
    if (bus != 1'b1) failed = 1;
    drive_with(1);
    #10 $display("bufif0 drives %b", bus);
    if (bus != 1'b0) failed = 1;
    drive_with(2);
    #10 $display("notif1 drives %b", bus);
    if (bus != 1'b0) failed = 1;
    drive_with(3);
    #10 $display("notif0 drives %b", bus);
    d3 = 0;
    #10 $display("notif0 drives %b", bus);
    if (bus != 1'b1) failed = 1;
    if (failed) $display("FAILED"); else $display("PASSED");
    $finish;
  end
endmodule
