// Semantic checks over a design of two files: every finding at its line, in the order of the
// descriptions and of the items within each; errors of the checks stop the run before the
// dump and generation.
primitive inv(o, a);
  input o;
  input a;
  table
    0 : 1;
    1 0 : 0;
  endtable
endprimitive

module sub(a, y);
  input a;
  output y;
  assign y = ~a;
endmodule

module top(clk, d, q, n);
  input clk, d;
  output q;
  output [w:0] n;
  wire w;
  reg r;
  sub u1(d, r);
  sub u1(.a(d), .z(n));
  inv g(n, d);

  function f;
    input x;
    #1 f = x;
  endfunction

  always @(posedge clk) begin
    q <= f(d);
    r = #w 1;
    disable f;
  end

  specify
    (q => d) = 1;
  endspecify
endmodule
