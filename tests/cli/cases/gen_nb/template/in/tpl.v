// A class template: the processes of its assignments are defined in the header.
module tpl(clk, d, q);
  parameter W = 4;
  input clk;
  input [W-1:0] d;
  output [W-1:0] q;
  reg [W-1:0] q, p;
  always @(posedge clk) begin
    p <= d;
    q <= p;
  end
endmodule
