module top;
  integer i;
  reg b;
  reg [7:0] q;
  real x;
  initial begin
    x = 2.5;
    i = x;
    b = x;
    q <= x * 2;
    i = $rtoi(x);
  end
endmodule
