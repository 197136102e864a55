// A module with module instances, primitive instances and gates: its includes, the bindings of
// each direction, ordered, named and default template arguments, open and adapted ports.
primitive inv(y, a);
  output y;
  input a;
  table 0 : 1; 1 : 0; endtable
endprimitive

module regs(input clk, input [7:0] d, output [7:0] q);
endmodule

module fifo #(parameter W = 4, parameter DEPTH = W * 2, parameter AF = 1) (input [W-1:0] d);
endmodule

module drive_z(output t);
  tri t;
endmodule

module top(input clk, input [7:0] a, input [7:0] b, input [1:0] op, output [7:0] y, output f,
           output n, output [3:0] narrow);
  regs r0(clk, a, y);
  alu #(8, 2, 7) u_ord(a, b, op, y, f);
  alu #(.OPS(3)) u_named(.a(a), .b(b), .op(op), .y(y), .flag(f));
  alu u_def(.a(a), .b(), .y(y));
  alu u_dp(a, b, op, y, f);
  defparam u_dp.W = 8;
  inv i0(n, clk);
  and g0(n, clk, f);
  regs regs(clk, a, narrow);
  fifo #(.W(8), .AF(2)) q0(a);
  wire z;
  drive_z dz(z);
endmodule
