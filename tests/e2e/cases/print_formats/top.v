// The print tasks: automatic and minimal widths of signed and unsigned values by width, the
// radix forms, reals, text, time and the module name, then $finish ends the run at once.
`timescale 1ns/1ps
module top;
  initial begin
    $display("[%d][%d][%h][%o][%b]", 1'b1, 1'sb1, 1'b1, 1'b1, 1'b1);
    $display("[%d][%d]", 1'b0, 1'sb0);
    $display("[%d][%d][%h][%h][%o][%o][%b][%b]", 4'd5, 4'sb1101, 4'd5, 4'sb1101, 4'd5, 4'sb1101, 4'd5, 4'sb1101);
    $display("[%d][%d][%h][%h][%o][%o][%b][%b]", 8'd5, 8'shfd, 8'd5, 8'shfd, 8'd5, 8'shfd, 8'd5, 8'shfd);
    $display("[%d][%d][%h][%h][%o][%o][%b][%b]", 12'd5, 12'shffd, 12'd5, 12'shffd, 12'd5, 12'shffd, 12'd5, 12'shffd);
    $display("[%d][%d][%h][%h][%o][%o][%b][%b]", 32'd5, 32'shfffffffd, 32'd5, 32'shfffffffd, 32'd5,
             32'shfffffffd, 32'd5, 32'shfffffffd);
    $display("[%0d][%0d][%0h][%0h][%0o][%0o][%0b][%0b]", 12'd5, 12'shffd, 12'd5, 12'shffd, 12'd5, 12'shffd,
             12'd5, 12'shffd);
    $display("[%d][%D][%x][%X][%H][%O][%B]", 5, 8'd200, 8'd171, 8'd171, 8'd171, 8'd171, 4'd9);
    $display("[%5d|%-5d|%05d|%5h|%-4h|%3b]", 8'd5, 8'd5, 8'd5, 8'd5, 8'd5, 8'd5);
    $display("[100%% %c%c][%s][%8s][%-4s|]", 72, 105, "text", "right", "l");
    $display(8'd5, " and ", 8'shfd, " ", 3'd7);
    $displayh(8'd171, " ", 12'd5);
    $displayb(4'd5);
    $displayo(8'd8);
    $display("a", , "b");
    $write("no line end");
    $write(" then %s\n", "text");
    $display;
    $display("in %m");
    #6 $display("t=%t|%0t|%d|%0d", $time, $time, $time, $time);
    $finish;
    $display("not printed");
  end
endmodule
