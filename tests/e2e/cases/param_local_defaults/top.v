// Parameter defaults that name local parameters declared before them (or parameters with names
// C++ reserves), instances that leave such defaults to be written out in their own terms, and
// ports sized by a local parameter.
module scaled #(parameter W = 4) (input [M-1:0] a, output [M-1:0] y, output [15:0] n, output [15:0] k);
  localparam L = W - 1;
  localparam M = L * 2 + 2;
  parameter N = M + 1, K = N + L;
  localparam P = N * 2;
  assign y = a + P;
  assign n = N;
  assign k = K;
endmodule

module reserved #(parameter new = 3, parameter D = new * 2, parameter E = 1) (output [15:0] d);
  assign d = D + E;
endmodule

module top;
  reg [7:0] a = 3;
  wire [7:0] y1, y3;
  wire [11:0] y2;
  wire [15:0] n1, k1, n2, k2, n3, k3, d1;

  scaled u_default(.a(a + 8'd1), .y(y1), .n(n1), .k(k1));
  scaled #(6) u_width(.a({4'd0, a}), .y(y2), .n(n2), .k(k2));
  scaled #(.W(4), .K(1)) u_last(.a(a), .y(y3), .n(n3), .k(k3));
  reserved #(.E(5)) u_reserved(d1);

  initial begin
    #1;
    $display("default y=%0d n=%0d k=%0d", y1, n1, k1);
    $display("width   y=%0d n=%0d k=%0d", y2, n2, k2);
    $display("last    y=%0d n=%0d k=%0d", y3, n3, k3);
    $display("reserved d=%0d", d1);
    if (y1 == 22 && n1 == 9 && k1 == 12 && y2 == 29 && n2 == 13 && k2 == 18 && y3 == 21 && n3 == 9 && k3 == 1 &&
        d1 == 11)
      $display("PASSED");
    else
      $display("FAILED");
    $finish;
  end
endmodule
