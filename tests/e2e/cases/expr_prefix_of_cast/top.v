// ~, - and + of a signed operand extended into a wider unsigned sum, in a module with a
// parameter: the operand is a cast of a cast, which must stay an operand of the prefix.
module top #(parameter P = 3);
  reg signed [32:0] s33;
  reg [64:0] u65;
  reg [39:0] v40;
  reg signed [7:0] s8;
  integer i;
  initial begin
    s33 = -5;
    u65 = {1'b1, 64'h10};
    v40 = 40'h12_3456_789a;
    s8 = -2;
    i = -3;
    $display("%h %h %h", ~s33 + u65, -s33 + u65, +s33 + u65);
    $display("%h %h %h", ~i + v40, -i * v40, ~s8 - v40);
    $display("%h %h", ~(s33 + P) + u65, -s8 + v40 + P);
  end
endmodule
