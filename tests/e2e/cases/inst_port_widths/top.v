// Child ports of other widths and signedness than the parent's nets: truncation, zero and sign
// extension, an integer port, and a four-valued output on a two-valued net.
module widths(input [7:0] wide_in, input signed [7:0] sext_in, input en, output [3:0] narrow_out,
              output signed [7:0] signed_out, output integer count, output flag);
  assign narrow_out = wide_in + 8'd1;
  assign signed_out = sext_in;
  always @(wide_in) count = wide_in + 1000;
  bufif1 (flag, en, en);
endmodule

module top;
  reg [3:0] nin;
  reg signed [3:0] snin;
  reg en;
  wire [7:0] out8;
  wire [3:0] sout4;
  wire [15:0] count16;
  wire flag;
  reg failed;

  widths dut(nin, snin, en, out8, sout4, count16, flag);

  initial begin
    failed = 0;
    nin = 4'd14; snin = -4'sd2; en = 1;
    #1 $display("out %0d signed %0d count %0d flag %b", out8, sout4, count16, flag);
    if (out8 != 8'd15 || sout4 != 4'd14 || count16 != 16'd1014 || flag != 1'b1) failed = 1;
    nin = 4'd15; snin = 4'sd5; en = 0;
    #1 $display("out %0d signed %0d count %0d", out8, sout4, count16);
    if (out8 != 8'd0 || sout4 != 4'd5 || count16 != 16'd1015) failed = 1;
    en = 1;
    #1 $display("flag %b", flag);
    if (failed) $display("FAILED"); else $display("PASSED");
    $finish;
  end
endmodule
