`timescale 1ns/1ns
// Expressions bound to instance ports: constants of several widths and values, bit and part
// selects on inputs and outputs, a concatenation on each side, operators, a conditional and a
// function call.
module unit(input [7:0] a, input [3:0] b, input c, input [31:0] n, output [7:0] y, output [3:0] z, output q);
  assign y = a + b + n[7:0];
  assign z = b ^ {4{c}};
  assign q = c;
endmodule

module top;
  reg [7:0] x;
  reg [3:0] k;
  reg s;
  wire [7:0] y0, y1, y2, y3;
  wire [3:0] z0, z1, z2;
  wire q0, q1;
  wire [15:0] wide;
  wire [7:0] parts;
  wire [3:0] hi, lo;
  reg failed;

  function [3:0] twice;
    input [3:0] v;
    twice = v << 1;
  endfunction

  unit u0(.a(8'hf0), .b(4'd1), .c(1'b1), .n(0), .y(y0), .z(z0), .q(q0));
  unit u1(.a(x + 1), .b(k[3:0] - 1), .c(x[0]), .n(5), .y(wide[11:4]), .z(parts[7:4]), .q(parts[0]));
  unit u2(.a({k, k}), .b(twice(k)), .c(!s), .n(-1), .y({hi, lo}), .z(z2), .q(q1));
  unit u3(.a(s ? x : ~x), .b(x[5:2]), .c(1'b0), .n(32'd256), .y(y3), .z(parts[3:0]), .q());

  initial begin
    failed = 0;
    x = 8'h35; k = 4'h6; s = 1;
    #1 $display("u0: y %h z %h q %b", y0, z0, q0);
    $display("u1: wide %h parts %h", wide[11:4], parts[7:4]);
    $display("u2: hi %h lo %h z %h q %b", hi, lo, z2, q1);
    $display("u3: y %h parts %b", y3, parts[3:0]);
    if (y0 !== 8'hf1 || z0 !== 4'he || hi !== 4'h7 || lo !== 4'h1 || parts[3:0] !== 4'b1101) failed = 1;
    x = 8'hca; k = 4'h9; s = 0;
    #1 $display("u1: wide %h parts %h %b u2: %h%h %h %b u3: %h", wide[11:4], parts[7:4], parts[0], hi, lo, z2, q1,
                y3);
    if (y3 !== 8'h37) failed = 1;
    if (failed) $display("FAILED"); else $display("PASSED");
    $finish;
  end
endmodule
