// Verilog-2001 forms of everyday RTL: conditional operators nested in either branch, ANSI task
// and function ports with several names after one direction, primitive instances without a
// name after a parenthesised delay, and module headers with empty ports.
primitive inv_u(y, a);
  output y; input a;
  table
    0 : 1;
    1 : 0;
  endtable
endprimitive

module sub(a, , c, d);
  input a; input [3:0] c; input d;
  initial #1 $display("sub a=%b c=%0d", a, c);
endmodule

module two(, y);
  output y;
  assign y = 1;
endmodule

module top;
  reg a, b;
  reg [3:0] c, d, e;
  wire [3:0] y = a ? b ? c : d : e;
  wire [3:0] z = a ? b ? c : a ? d : e : b ? e : c;

  function [7:0] fn(input [7:0] p, q, input neg);
    fn = neg ? p - q : p + q;
  endfunction
  function integer sum3(input integer u, v, w);
    sum3 = u + v + w;
  endfunction
  task swap(inout reg [2:0] l, r, output [3:0] s, t);
    reg [2:0] tmp;
    begin
      tmp = l; l = r; r = tmp;
      s = l + r; t = s + 1;
    end
  endtask

  wire i1, i2, i3;
  inv_u #(3) (i1, a);
  inv_u #(2, 4) (i2, b), (i3, i2);

  wire w;
  sub s1(a, b, c, w);
  sub s2(.a(b), .c(d));
  two t2(a, w);

  reg [2:0] l, r;
  reg [3:0] s, t;
  integer k;
  initial begin
    c = 1; d = 2; e = 3;
    for (k = 0; k < 4; k = k + 1) begin
      {a, b} = k;
      #10 $display("a=%b b=%b y=%0d z=%0d inv=%b%b%b w=%b", a, b, y, z, i1, i2, i3, w);
    end
    l = 1; r = 6;
    swap(l, r, s, t);
    $display("%0d %0d %0d %0d", l, r, s, t);
    $display("%0d %0d %0d", fn(8'd200, 8'd100, 1'b0), fn(8'd5, 8'd7, 1'b1), sum3(1, -2, 40));
  end
endmodule
