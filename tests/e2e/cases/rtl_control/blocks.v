// Synchronous FIFO: pointers one bit wider than the address, full and empty from them.
module fifo #(parameter W = 8, parameter D = 4, parameter AW = 2) (
  input clk, input rst_n, input wr, input rd, input [W-1:0] din,
  output [W-1:0] dout, output full, output empty, output [AW:0] count);
  reg [W-1:0] mem [0:D-1];
  reg [AW:0] wp, rp;
  assign full = (wp[AW] != rp[AW]) && (wp[AW-1:0] == rp[AW-1:0]);
  assign empty = wp == rp;
  assign count = wp - rp;
  assign dout = mem[rp[AW-1:0]];
  always @(posedge clk or negedge rst_n) begin
    if (!rst_n) begin
      wp <= 0; rp <= 0;
    end else begin
      if (wr && !full) begin
        mem[wp[AW-1:0]] <= din;
        wp <= wp + 1'b1;
      end
      if (rd && !empty) rp <= rp + 1'b1;
    end
  end
endmodule

// Counter with enable, synchronous and asynchronous reset, wrapping at a parameter.
module counter #(parameter W = 4, parameter [W-1:0] MAX = 9) (input clk, input rst_n, input srst, input en,
  output reg [W-1:0] q, output wrap);
  assign wrap = en && (q == MAX);
  always @(posedge clk or negedge rst_n)
    if (!rst_n) q <= {W{1'b0}};
    else if (srst) q <= 0;
    else if (en) q <= (q == MAX) ? {W{1'b0}} : q + 1'b1;
endmodule

module clkdiv #(parameter DIV = 3) (input clk, input rst_n, output reg clk_out);
  reg [7:0] c;
  always @(posedge clk or negedge rst_n)
    if (!rst_n) begin c <= 0; clk_out <= 0; end
    else if (c == DIV - 1) begin c <= 0; clk_out <= ~clk_out; end
    else c <= c + 1;
endmodule

// One-hot state register; the next state sets one bit, chosen by a case on 1'b1 and an input
// in the target's index.
module onehot_fsm (input clk, input rst, input go, output reg [3:0] state, output busy);
  localparam IDLE = 0, RUN = 1, WAIT = 2, DONE = 3;
  reg [3:0] next;
  assign busy = state[RUN] | state[WAIT];
  always @(posedge clk) if (rst) state <= 4'b0001; else state <= next;
  always @(*) begin
    next = 4'b0000;
    case (1'b1)
      state[IDLE]: next[go ? RUN : IDLE] = 1'b1;
      state[RUN]: next[WAIT] = 1'b1;
      state[WAIT]: next[DONE] = 1'b1;
      state[DONE]: next[IDLE] = 1'b1;
      default: next[IDLE] = 1'b1;
    endcase
  end
endmodule

// Mealy detector of 1-0-1 with encoded states and a next-state always @(*).
module mealy (input clk, input rst_n, input in, output reg det);
  localparam [1:0] A = 2'b00, B = 2'b01, C = 2'b10;
  reg [1:0] state, next;
  always @(posedge clk or negedge rst_n)
    if (!rst_n) state <= A; else state <= next;
  always @(*) begin
    next = A; det = 1'b0;
    case (state)
      A: next = in ? B : A;
      B: next = in ? B : C;
      C: begin
        if (in) begin next = B; det = 1'b1; end
        else next = A;
      end
      default: next = A;
    endcase
  end
endmodule

module prio (input [7:0] req, output reg [2:0] idx, output reg valid);
  always @(*) begin
    valid = 1'b1;
    casez (req)
      8'b1???????: idx = 3'd7;
      8'b01??????: idx = 3'd6;
      8'b001?????: idx = 3'd5;
      8'b0001????: idx = 3'd4;
      8'b00001???: idx = 3'd3;
      8'b000001??: idx = 3'd2;
      8'b0000001?: idx = 3'd1;
      8'b00000001: idx = 3'd0;
      default: begin idx = 3'd0; valid = 1'b0; end
    endcase
  end
endmodule

module decoder #(parameter N = 3) (input [N-1:0] sel, input en, output reg [(1<<N)-1:0] y);
  integer i;
  always @(*) begin
    y = {(1<<N){1'b0}};
    for (i = 0; i < (1<<N); i = i + 1)
      if (en && sel == i) y[i] = 1'b1;
  end
endmodule
