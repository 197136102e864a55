// A small processor-like design: parameters, memories, tasks, functions, named blocks,
// case statements, loops, fork-join, events and system tasks.
`timescale 1ns/100ps
module alu(op, a, b, y, zero);
  parameter W = 8;
  localparam OPS = 4;
  input [1:0] op;
  input [W-1:0] a, b;
  output [W-1:0] y;
  output zero;
  reg [W-1:0] y;
  wire zero = ~|y;

  function [W-1:0] rotate;
    input [W-1:0] v;
    input integer n;
    integer i;
    begin
      rotate = v;
      for (i = 0; i < n; i = i + 1)
        rotate = {rotate[W-2:0], rotate[W-1]};
    end
  endfunction

  always @(op or a or b)
    case (op)
      2'b00: y = a + b;
      2'b01: y = a - b;
      2'b10: y = rotate(a, b[2:0]);
      default: y = a & b;
    endcase
endmodule

module cpu(clk, rst, out);
  input clk, rst;
  output [7:0] out;
  reg [7:0] out;
  reg [7:0] mem [0:15];
  reg [3:0] pc;
  reg [7:0] acc;
  wire [7:0] res;
  wire z;
  integer cycles;
  event done;
  real ratio;
  time stamp;

  alu #(8) u_alu(.op(mem[pc][7:6]), .a(acc), .b(mem[pc]), .y(res), .zero(z));

  task load;
    input [3:0] addr;
    output [7:0] value;
    reg [7:0] value;
    begin : fetch
      value = mem[addr];
      #1 stamp = $time;
    end
  endtask

  initial begin : init
    integer k;
    for (k = 0; k < 16; k = k + 1)
      mem[k] = k * 3;
    cycles = 0;
    ratio = 0.5e1;
    fork
      pc = 0;
      #2 acc = 8'h0f;
    join
  end

  always @(posedge clk or posedge rst)
    if (rst) begin
      pc <= 0;
      acc <= 0;
    end else begin
      load(pc, out);
      acc <= res;
      pc <= pc + 1;
      cycles = cycles + 1;
      if (cycles == 100) -> done;
    end

  always @(done) begin
    $display("done after %d cycles, z=%b, acc=%h", cycles, z, u_alu.y);
    wait (!rst) $finish;
  end

  always begin : ticker
    repeat (2) @(negedge clk);
    while (cycles < 3) #5 cycles = cycles + 0;
    disable ticker;
  end
endmodule
