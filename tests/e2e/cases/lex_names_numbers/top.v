// Names and numbers as IEEE 1364-2001 writes them: '$' inside identifiers, escaped names of
// any printable character, sizes with underscores or apart from their apostrophe, and
// underscores in a real number's fraction.
module top;
  reg [7:0] a$b, \a"b , \m="x" , \(p|q) ;
  wire [7:0] w$ = a$b + 1;
  reg [19:0] big;
  integer n;
  real r;
  initial begin
    a$b = 5; \a"b = 6; \m="x" = 7; \(p|q) = 8;
    big = 2_0'hABCDE;
    n = 5 'D 3 + 1_6 'h1_0;
    r = 1.000_001 + 1_0.5e-0_1;
    #1 $display("%0d %0d %0d %0d %0d", a$b, w$, \a"b , \m="x" , \(p|q) );
    $display("%h %0d %f", big, n, r);
  end
endmodule
