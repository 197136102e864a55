`timescale 1ns/1ns
// Four-valued vectors wider than 32 bits keep every bit when read: a 64-bit tri-state data
// bus and registers of 48 and 80 bits assigned z before their values.
module top;
  reg en0, en1;
  tri [63:0] data;
  reg [63:0] d0, d1;
  assign data = en0 ? d0 : 64'bz;
  assign data = en1 ? d1 : 64'bz;
  reg [47:0] r48;
  reg [79:0] r80;
  reg [63:0] copy;
  reg [79:0] c80;
  wire [63:0] next = data + 1;
  reg failed;

  initial begin
    failed = 0;
    en0 = 1; en1 = 0; d0 = 64'h0123_4567_89AB_CDEF; d1 = 64'hFEDC_BA98_7654_3210;
    r48 = 48'bz; r80 = 80'bz;
    #1 r48 = 48'h1234_5678_9abc; r80 = 80'h1234_5678_9abc_def0_1234;
    #1 copy = data; c80 = r80;
    $display("%h %h %h %h %h %h", data, copy, r48, r80, c80, next);
    $display("%h %h %h %d", data[63:32], r80[79:40], r48[47:16], data[39:0]);
    if (data != 64'h0123_4567_89AB_CDEF || r80 <= 80'h1234_5678_9abc_def0_0000 || r48[47:44] != 1) failed = 1;
    en0 = 0; en1 = 1;
    #1 $display("%h %h %h", data, next, data ^ copy);
    if (next !== 64'hFEDC_BA98_7654_3211) failed = 1;
    if (failed) $display("FAILED"); else $display("PASSED");
  end
endmodule
