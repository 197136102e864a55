// A request and acknowledge handshake between two processes through wait statements.
`timescale 1ns/1ns
module top;
  reg req, ack;
  reg [7:0] data;
  reg [7:0] total;
  initial begin
    req = 0;
    data = 0;
    #5;
    repeat (3) begin
      data = data + 1;
      req = 1;
      wait (ack);
      req = 0;
      wait (!ack);
    end
    $display("total=%0d at %0t", total, $time);
    if (total == 6) $display("PASSED"); else $display("FAILED");
    $finish;
  end
  initial begin
    ack = 0;
    total = 0;
    forever begin
      wait (req);
      $display("got %0d at %0t", data, $time);
      total = total + data;
      #2 ack = 1;
      wait (!req);
      #1 ack = 0;
    end
  end
endmodule
