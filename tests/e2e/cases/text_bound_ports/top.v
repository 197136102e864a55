// Texts bound to ports and a one-character text in a one-bit register.
module leaf(input [31:0] tag, input [15:0] short, output [7:0] lo, output [7:0] hi);
  assign lo = tag[7:0];
  assign hi = short[15:8];
endmodule

module top;
  reg b;
  reg [7:0] c;
  wire [7:0] lo, hi;
  leaf l(.tag("wxyz"), .short("ab"), .lo(lo), .hi(hi));
  initial begin
    b = "A";
    c = "B";
    #1 $display("b=%b c=%h lo=%h hi=%h", b, c, lo, hi);
    if (lo == "z" && hi == "a") $display("PASSED");
    else $display("FAILED");
    $finish;
  end
endmodule
