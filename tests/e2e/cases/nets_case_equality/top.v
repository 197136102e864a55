`timescale 1ns/1ns
// === and !== on values that hold z: released tri-state nets, enable gates that are off,
// registers assigned z, bits and parts of them.
module pad(input a, input en, output y);
  bufif1 b(y, a, en);
endmodule

module top;
  reg a, en;
  wire line, nline, from_pad;
  wire [3:0] v;
  tri [3:0] bus;
  reg [7:0] r;
  reg [3:0] count;
  bufif1 b1(line, a, en);
  notif0 n1(nline, a, en);
  notif1 n2(v[2], a, en);
  pad p(a, en, from_pad);
  assign bus = en ? {a, 3'b101} : 4'bzzzz;

  task show;
    begin
      $display("line %b %b nline %b v2 %b pad %b", line === 1'bz, line !== 1'bz, nline === 1'bz,
               v[2] === 1'bz, from_pad === 1'bz);
      $display("bus %b %b %b %b", bus === 4'bzzzz, bus !== 4'bz, bus[3] === 1'bz, bus[1:0] === 2'bzz);
      $display("r %b %b %b", r === 8'hzz, r[7:4] === 4'bzzzz, r !== 8'bzzzz_0000);
    end
  endtask

  initial begin
    count = 0;
    a = 1; en = 0; r = 8'bz;
    #1 show;
    if (line !== 1'bz) count = count + 1;
    if (bus === 4'bzzzz) count = count + 1;
    en = 1; r[3:0] = 4'b0000;
    #1 show;
    if (line !== 1'bz) count = count + 1;
    if (bus === 4'b1101) count = count + 1;
    r = 8'h5a;
    #1 $display("r %b %b", r === 8'h5a, r !== 8'h5a);
    if (count == 3 && r === 8'h5a) $display("PASSED"); else $display("FAILED");
    $finish;
  end
endmodule
