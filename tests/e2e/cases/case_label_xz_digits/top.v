// Label digits x and z: don't-care in casex; in casez only z and ? are, an x digit must be x,
// which a selector holding no x never is; a case label with x or z never matches one either.
module top;
  reg [3:0] s;
  reg [39:0] wide;
  integer i, hits;
  localparam [3:0] PX = 4'b1x0?;
  localparam [3:0] PZ = 4'b1z0?;
  initial begin
    hits = 0;
    for (i = 0; i < 16; i = i + 1) begin
      s = i;
      casez (s)
        4'b1x??: $display("%b casez x", s);
        4'b01?x, 4'b0??1: $display("%b casez second", s);
        PX: $display("%b casez parameter x", s);
        PZ: $display("%b casez parameter z", s);
        4'hx: $display("%b casez hex x", s);
        default: hits = hits + 1;
      endcase
      casex (s)
        4'b1x0?: $display("%b casex x", s);
        PZ: $display("%b casex parameter z", s);
        default: hits = hits + 1;
      endcase
      case (s)
        4'b10x0, 4'b1z00: $display("%b case xz", s);
        4'b0011: $display("%b case 3", s);
        PX: $display("%b case parameter x", s);
        default: hits = hits + 1;
      endcase
    end
    wide = 40'h80_0000_0001;
    casez (wide)
      40'h8x_xxxx_xxx1: $display("wide casez x");
      40'h8?_????_???1: $display("wide casez ?");
    endcase
    $display("%0d", hits);
  end
endmodule
