// Case statements compare selector and labels at the widest width of them, unsigned unless all
// are signed; casez and casex masks of any width, from literals and from parameters holding
// don't-care digits; a label narrower than the selector is zero-extended; the selector is
// evaluated once; widths of parameters.
module decode #(parameter W = 6) (input [W-1:0] op, output reg [3:0] kind);
  always @*
    casez (op)
      6'b1?????: kind = 1;
      6'b01????: kind = 2;
      {3'b001, 3'b???}: kind = 3;
      default: kind = 0;
    endcase
endmodule

module top;
  reg [3:0] a = 4'd9, b = 4'd10;
  reg [39:0] addr;
  reg [71:0] wide;
  reg [7:0] op;
  reg [2:0] w;
  reg signed [7:0] s8;
  integer seed = 5, hits, misses, errors;
  reg [5:0] dop;
  wire [3:0] kind;
  decode #(6) u_decode(dop, kind);
  localparam [7:0] ADDI = 8'b0001_????;
  localparam [7:0] SUBI = 8'b0010_zzzz;
  localparam [7:0] ANY_HI = 8'bxxxx_0011;
  localparam P0 = 0, P1 = 1, P2 = 2, P3 = 3;
  initial begin
    errors = 0;
    case (a + b) 5'd19: $display("sum 19"); default: begin $display("sum lost its carry"); errors = errors + 1; end endcase
    case (a - b) 5'd31: $display("difference 31"); 5'd0, 5'd1: errors = errors + 1; endcase
    casez (a - b) 5'b1111?: $display("difference 1111?"); default: errors = errors + 1; endcase
    addr = 40'h12_0000_0004;
    casez (addr)
      40'h00_????_????: $display("low");
      40'h12_????_????: $display("region 12");
      default: begin $display("no region"); errors = errors + 1; end
    endcase
    wide = {8'hab, 64'd5};
    casez (wide) 72'hab_????????_????????: $display("wide ab"); default: errors = errors + 1; endcase
    casex (wide)
      72'hcd_xxxxxxxx_xxxxxxxx: errors = errors + 1;
      72'hab_0000000000000005: $display("wide exact");
    endcase
    op = 8'h1f;
    casez (op) ADDI: $display("addi"); SUBI: errors = errors + 1; default: errors = errors + 1; endcase
    op = 8'h2a;
    casez (op) ADDI: errors = errors + 1; SUBI: $display("subi"); default: errors = errors + 1; endcase
    op = 8'h53;
    casex (op) ADDI, SUBI: errors = errors + 1; ANY_HI: $display("any hi"); endcase
    casez (8'h35) 4'b?101: begin $display("narrow label matched"); errors = errors + 1; end default: $display("narrow label zero-extended"); endcase
    casez (8'h05) 4'b?101: $display("narrow label match"); default: errors = errors + 1; endcase
    hits = 0;
    misses = 0;
    repeat (40)
      case ($random(seed) % 4)
        P0, -P1, -P2, -P3, P1, P2, P3: hits = hits + 1;
        default: misses = misses + 1;
      endcase
    $display("hits=%0d misses=%0d", hits, misses);
    w = 3'b111;
    case (w) -1: errors = errors + 1; 3'd7: $display("seven, not -1"); endcase
    case (w) 3'b110: errors = errors + 1; -2: errors = errors + 1; default: $display("neither 6 nor -2"); endcase
    s8 = -3;
    case (s8) -3: $display("signed -3"); default: errors = errors + 1; endcase
    case (s8) 8'hfd: $display("bits fd"); default: errors = errors + 1; endcase
    case (s8) 16'hfffd: errors = errors + 1; 16'h00fd: $display("zero-extended fd"); endcase
    dop = 6'b100000; #1 $display("kind %0d", kind);
    dop = 6'b011000; #1 $display("kind %0d", kind);
    dop = 6'b001010; #1 $display("kind %0d", kind);
    dop = 6'b000100; #1 $display("kind %0d", kind);
    if (errors == 0 && misses == 0) $display("PASSED"); else $display("FAILED %0d", errors);
  end
endmodule
