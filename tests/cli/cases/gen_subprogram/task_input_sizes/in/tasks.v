module top;
  integer i;
  real r;
  reg [7:0] seen;
  task put;
    input [7:0] v;
    input flag;
    seen = v;
  endtask
  initial begin
    i = 300;
    r = 2.5;
    put(i * 10, i);
    put(r, 1);
  end
endmodule
