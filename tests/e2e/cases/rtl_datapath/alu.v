// An ALU with a case on the opcode; y is an output reg signed written whole and in bits, and
// read back after a blocking write (the overflow flag of SUB).
module alu #(parameter W = 8) (input [3:0] op, input signed [W-1:0] a, input signed [W-1:0] b,
  input [2:0] sh, output reg signed [W-1:0] y, output reg flag);
  localparam ADD = 4'd0, SUB = 4'd1, AND = 4'd2, OR = 4'd3, XOR = 4'd4, SRA = 4'd5,
             SRL = 4'd6, SLL = 4'd7, SLT = 4'd8, SLTU = 4'd9, NEG = 4'd10, SEXT = 4'd11, MUL = 4'd12;
  always @(*) begin
    flag = 1'b0;
    case (op)
      ADD: {flag, y} = {a[W-1], a} + {b[W-1], b};
      SUB: begin y = a - b; flag = (a[W-1] != b[W-1]) && (y[W-1] != a[W-1]); end
      AND: y = a & b;
      OR: y = a | b;
      XOR: y = a ^ b;
      SRA: y = a >>> sh;
      SRL: y = a >> sh;
      SLL: y = a << sh;
      SLT: begin y = 0; flag = a < b; y[0] = flag; end
      SLTU: begin y = 0; flag = $unsigned(a) < $unsigned(b); y[0] = flag; end
      NEG: y = -a;
      SEXT: y = {{(W-4){a[3]}}, a[3:0]};
      MUL: y = a * b;
      default: y = {W{1'b1}};
    endcase
  end
endmodule

// Signed products, quotients and compares, mixed with unsigned operands.
module mulsx (input signed [7:0] a, input signed [7:0] b, input [7:0] u,
  output signed [15:0] p, output [15:0] pu, output signed [15:0] pm, output signed [8:0] sum9,
  output [7:0] q, output [7:0] r, output lt_mixed, output lt_signed);
  assign p = a * b;
  assign pu = $unsigned(a) * $unsigned(b);
  assign pm = a * $signed({1'b0, u});
  assign sum9 = a + b;
  assign q = a / b;
  assign r = a % b;
  assign lt_mixed = a < u;
  assign lt_signed = a < $signed(u);
endmodule

// Saturating adder: its limits are signed localparams made of concatenations.
module sat #(parameter W = 8) (input signed [W-1:0] a, input signed [W-1:0] b, output reg signed [W-1:0] y);
  wire signed [W:0] s = a + b;
  localparam signed [W-1:0] MAXV = {1'b0, {(W-1){1'b1}}};
  localparam signed [W-1:0] MINV = {1'b1, {(W-1){1'b0}}};
  always @(*)
    if (s > MAXV) y = MAXV;
    else if (s < MINV) y = MINV;
    else y = s[W-1:0];
endmodule
