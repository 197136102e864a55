// Constructs of non-blocking assignments that stay one process under -n.
module whole(clk, d);
  input clk;
  input [7:0] d;
  reg [7:0] a, b, c;

  always @(posedge clk) begin : named
    a <= d;
    b <= a;
  end
  always #5 c <= ~c;
  always @(posedge clk) begin
    a <= d;
    a <= b;
  end
  always @(posedge clk) begin
    c[0] <= d[0];
    c[1] <= d[1];
  end
  always @(posedge clk) begin
    a <= d;
    #1 b <= a;
  end
  initial begin
    #10 a <= 1;
    #5 b <= 1;
  end
  initial fork
    a <= 0;
    b <= 0;
  join
  always @(posedge clk) if (d[0]) c <= d;
endmodule
