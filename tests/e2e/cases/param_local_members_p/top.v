// Parameters whose values name local parameters declared before them, as members of classes
// without template parameters.
module scaled(input [7:0] a, output [7:0] y);
  parameter W = 4;
  localparam L = W - 1;
  localparam M = L * 2;
  parameter N = M + 1, K = N + L;
  assign y = a + N + K;
endmodule

module top;
  localparam BASE = 5;
  parameter OFFSET = BASE * 3;
  reg [7:0] a = 3;
  wire [7:0] y;

  scaled u(.a(a), .y(y));

  initial begin
    #1;
    $display("y=%0d offset=%0d", y, OFFSET);
    if (y == 20 && OFFSET == 15) $display("PASSED"); else $display("FAILED");
    $finish;
  end
endmodule
