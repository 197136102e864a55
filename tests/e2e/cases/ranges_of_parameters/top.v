// Ranges whose bounds are both parameters, in either order: the width is |msb - lsb| + 1 and
// an index counts from the declared lsb in the declared direction.
module top;
  parameter LO = 2, HI = 8;
  reg [LO:HI] up;
  reg [HI:LO] down;
  reg [7:0] mem [HI:LO];
  reg [3:0] amem [LO:HI];
  integer i;
  initial begin
    up = 7'b1010011;
    down = 7'b1010011;
    $display("%b %b %b %b %b", up, up[LO], up[HI], up[LO+1:LO+3], down[HI-1:HI-3]);
    for (i = LO; i <= HI; i = i + 1) begin
      mem[i] = i * 3;
      amem[i] = i;
    end
    $display("%0d %0d %0d %0d", mem[LO], mem[HI], amem[LO], amem[HI]);
    up[LO] = 0;
    down[LO] = 0;
    $display("%b %b", up, down);
    if (up == 7'b0010011 && down == 7'b1010010 && mem[HI] == 24) $display("PASSED");
    else $display("FAILED");
  end
endmodule
