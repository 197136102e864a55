// Constructs that are kept but not translated: each leaves its refusal in the class, in item
// order; the specify block leaves one line in the body file.
module refused(a, b, c);
  inout a, b;
  input c;
  trireg (small) t;
  nmos n1(a, b, c);
  tranif1 t1(a, b, c);
  cmos c1(a, b, c, c);
  pullup (strong1) p1(a);
  genvar i;
  generate
    for (i = 0; i < 2; i = i + 1) begin : g
      wire w;
    end
  endgenerate
  generate if (1) begin : h wire v; end endgenerate
  specify
    (c => a) = 1;
    $setup(c, posedge b, 1);
  endspecify
endmodule
