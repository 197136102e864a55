// Primitive tables written as cell libraries write them: edges from x and from b or ?, and
// rows without blanks between their symbols.
primitive dff_u(q, clk, d);
  output q; reg q; input clk, d;
  initial q = 0;
  table
  // clk  d : q : q+
    (01)  0 : ? : 0;
    (01)  1 : ? : 1;
    (x1)  0 : ? : 0;
    (x1)  1 : ? : 1;
    (0x)  ? : ? : -;
    (?0)  ? : ? : -;
    (1x)  ? : ? : -;
    (x0)  ? : ? : -;
    (b1)  ? : 1 : 1;
     ?   (??) : ? : -;
  endtable
endprimitive

primitive and_u(y, a, b);
  output y; input a, b;
  table
    11:1;
    0? : 0;
    ?0 : 0;
    x 1 : x;
    1x : x;
  endtable
endprimitive

primitive latch_u(q, g, d);
  output q; reg q; input g, d;
  initial q = 0;
  table
    1 0:?:0;
    11:?:1;
    0? : ? : -;
  endtable
endprimitive

module top;
  reg clk, d, a, b, g;
  wire q, y, l;
  dff_u f1(q, clk, d);
  and_u a1(y, a, b);
  latch_u l1(l, g, d);
  integer i;
  initial begin
    clk = 0; d = 0; a = 0; b = 0; g = 1;
    for (i = 0; i < 8; i = i + 1) begin
      #5 d = i[0] ^ i[1]; a = i[0]; b = i[1]; g = !i[2];
      #5 clk = 1;
      #5 clk = 0;
      $display("i=%0d d=%b q=%b a=%b b=%b y=%b g=%b l=%b", i, d, q, a, b, y, g, l);
    end
  end
endmodule
