// The most negative value divided by -1, in constants, parameters, continuous and procedural
// assignments: the quotient is the dividend at its width (2147483648 where the unsized
// number -2147483648 holds more than 32 bits), the remainder 0.
module neg_by_param #(parameter P = 0) (output [31:0] o);
  assign o = P / -1;
endmodule

module top;
  localparam N = -2147483648 / -1;
  localparam signed [31:0] N2 = -2147483648 / -1;
  localparam [63:0] N3 = -2147483648 / -1;
  localparam N4 = 32'sh8000_0000 / -1;
  localparam N5 = $signed(64'h8000_0000_0000_0000) / $signed(-1);
  localparam N6 = 32'sh8000_0000 % -1;
  wire [31:0] w1 = 32'sh8000_0000 / -1;
  wire signed [63:0] w2 = $signed(64'h8000_0000_0000_0000) / $signed(-1);
  wire [31:0] from_param;
  neg_by_param #(-2147483648) u(from_param);
  reg [63:0] a;
  reg [31:0] b;
  integer i;
  reg signed [31:0] d;
  reg signed [63:0] e, s;
  initial begin
    d = -1;
    e = -1;
    a = $signed(64'h8000_0000_0000_0000) / $signed(-1);
    b = 32'sh8000_0000 / -1;
    i = 32'sh8000_0000 / -1;
    s = $signed(64'h8000_0000_0000_0000) % $signed(-1);
    #1;
    $display("%h %h %0d %0d", a, b, i, s);
    $display("%0d %0d", $signed(64'h8000_0000_0000_0000) / $signed(-1), 32'sh8000_0000 / -1);
    $display("%0d %0d %0d %0d %0d %0d", N, N2, N3, N4, N5, N6);
    $display("%h %h %h", w1, w2, from_param);
    $display("%h %h", N, N3);
    i = N;
    a = N;
    b = N4 / d;
    e = N5 / e;
    $display("%0d %h %h %h", i, a, b, e);
    $display("%0d %0d %0d", -2147483648 / -1, -2147483648 % -1, (-2147483648 / -1) + 0);
    $display("%0d", -64'sd9223372036854775807 - 1 / -1);
  end
endmodule
