// Processes: methods and threads, their sensitivity, delays, events and waits.
module proc(clk, rst, d, q, bus);
  input clk;
  input rst;
  input [7:0] d;
  output [7:0] q;
  input [3:0] bus;
  reg [7:0] q;
  reg [7:0] r, s;
  reg flag;
  event go;

  always @(posedge clk or negedge rst) q <= d;
  always @(d or flag) r = d;
  always @* s = r;
  always @(posedge bus[2] or posedge bus) flag <= 1;
  always #5 flag = 0;
  always @(posedge clk) begin
    r = d;
    #1 s = r;
  end
  always @(posedge clk) q <= #4 d;
  always @(negedge clk) r = #3 d;
  initial begin
    flag = 0;
    #10 -> go;
    @(go) flag = 1;
    wait (flag) $display("waited");
    @(posedge clk or negedge rst);
    @(bus);
  end
  initial $display("method");
endmodule
