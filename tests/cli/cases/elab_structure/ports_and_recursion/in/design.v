// A net or reg declaration of a port whose range is not the port's; modules that instantiate
// themselves, directly and through another, each reported once with -s too.
module ranges(a, b, c, q, ok);
  input a;
  input [7:0] b;
  input [7:0] c;
  output q;
  input [3:0] ok;
  wire [7:0] a;
  wire [0:7] b;
  wire c;
  reg [3:0] q;
  wire [3:0] ok;
endmodule

module self(input x);
  self u(x);
endmodule

module ping(input x);
  pong u(x);
endmodule

module pong(input x);
  ping u(x);
endmodule
