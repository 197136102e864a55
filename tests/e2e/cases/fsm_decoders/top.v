// A Moore state machine with localparam states, a decoder with several labels per item, a
// casez priority encoder with ? digits and its default written first, and casex with x digits.
`timescale 1ns/1ns
module top;
  localparam IDLE = 2'd0;
  localparam RUN = 2'd1;
  localparam DONE = 2'd2;
  reg clk, rst, go;
  reg [1:0] state;
  reg busy;
  reg [3:0] sel;
  reg [2:0] kind;
  reg [3:0] req;
  reg [1:0] grant;
  reg hit;
  integer n;

  initial begin
    clk = 0;
    forever #5 clk = ~clk;
  end

  always @(posedge clk or posedge rst)
    if (rst) state <= IDLE;
    else
      case (state)
        IDLE: if (go) state <= RUN;
        RUN: state <= DONE;
        DONE: state <= IDLE;
        default: state <= IDLE;
      endcase

  always @(state)
    case (state)
      RUN, DONE: busy = 1;
      default: busy = 0;
    endcase

  always @(sel)
    case (sel)
      0, 2, 4, 6, 8: kind = 1;
      1, 3, 5, 7, 9: kind = 2;
      10, 11: kind = 3;
      default: kind = 4;
    endcase

  always @(req)
    casez (req)
      default: grant = 0;
      4'b1???: grant = 3;
      4'b01??: grant = 2;
      4'b001?: grant = 1;
    endcase

  always @(sel)
    casex (sel)
      4'b1x1x: hit = 1;
      4'bx0x1: hit = 1;
      default: hit = 0;
    endcase

  initial begin
    rst = 1; go = 0; sel = 0; req = 0;
    #12 rst = 0;
    go = 1;
    for (n = 0; n < 5; n = n + 1) begin
      @(negedge clk);
      $display("state=%0d busy=%b", state, busy);
    end
    go = 0;
    for (n = 0; n < 13; n = n + 1) begin
      sel = n;
      #1 $display("sel=%0d kind=%0d hit=%b", sel, kind, hit);
    end
    for (n = 0; n < 16; n = n + 1) begin
      req = n;
      #1 $display("req=%b grant=%0d", req, grant);
    end
    $finish;
  end
endmodule
