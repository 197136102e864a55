// Literals of every base and width as values, four-valued targets and casez labels.
module top;
  reg [7:0] a;
  reg [35:0] b;
  reg [99:0] w;
  reg signed [7:0] s;
  reg [63:0] d;
  reg [3:0] k;
  wire [7:0] bus;
  wire one;
  reg [7:0] drive;
  reg en;
  integer hits;
  assign bus = en ? drive : 8'bz;
  assign one = en ? 1'b1 : 1'bz;

  task classify;
    begin
      casez (a)
        8'b1???_0000: k = 1;
        8'h?5: k = 2;
        8'o1?: k = 3;
        4'b1: k = 4;
        default: k = 0;
      endcase
    end
  endtask

  initial begin
    a = 8'hA5; $display("%h %d %b %o", a, a, a, a);
    a = 'o17; $display("%d", a);
    a = 8'sb1010; $display("%d", a);
    s = 8'sb1010; $display("%d", s);
    s = 4'sb1010; $display("%d", s);
    s = -4'sb1010; $display("%d", s);
    s = -8'sd3; $display("%d", s);
    s = 8'shF0; $display("%d", s);
    b = 36'h8_0000_0001; $display("%h %d", b, b);
    d = 64'hFFFF_FFFF_FFFF_FFFF; $display("%h", d);
    d = 5000000000; $display("%d", d);
    w = 100'h1_2345_6789_ABCD_EF01_2345_6789; $display("%h", w);
    w = 100'd123456789012345678901234567890; $display("%h", w);
    a = 2'b1101; $display("%d", a);
    en = 1; drive = 8'h3C;
    #1 $display("%h %b", bus, one);
    hits = 0;
    a = 8'b1010_0000; classify; $display("k=%0d", k);
    a = 8'h75; classify; $display("k=%0d", k);
    a = 8'o13; classify; $display("k=%0d", k);
    a = 8'h01; classify; $display("k=%0d", k);
    a = 8'h11; classify; $display("k=%0d", k);
    $finish;
  end
endmodule
