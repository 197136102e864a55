// Selects through instances of memories and vectors sized by the instances' parameters.
module leaf #(parameter W = 4, parameter L = 2) ();
  reg [W-1:0] mem [L:L+3];
  reg [W+L-1:L] v;
  reg [L:W+L-1] up;
  task t;
    reg [W-1:0] scratch;
    begin scratch = mem[L]; end
  endtask
  initial begin
    mem[L] = 5; mem[L+1] = 9; mem[L+3] = 3;
    v = 0; up = 0;
  end
endmodule
module mid #(parameter N = 6) ();
  leaf #(.W(N * 2), .L(N - 5)) deep();
endmodule
module top;
  leaf #(.W(12), .L(1)) u();
  mid #(.N(10)) m();
  integer errors = 0;
  initial begin
    #1;
    u.v = 12'habc;
    u.up = 12'h123;
    $display("%d %d %d", u.mem[1], u.mem[2], u.mem[4]);
    $display("%h %b %h %h %b", u.v, u.v[1], u.v[4:1], u.up[1:4], u.up[12]);
    $display("%0d", u.mem[2] + 1);
    u.mem[3] = 12'hfff;
    u.v[8:5] = 4'h5;
    u.up[1:4] = 4'h9;
    $display("%h %h %h", u.mem[3], u.v, u.up);
    m.deep.mem[5] = 20'hfedcb;
    m.deep.v[20:17] = 4'h3;
    $display("%h %h %d", m.deep.mem[5], m.deep.v, m.deep.mem[6]);
    u.t;
    $display("%h", u.t.scratch);
    if (u.mem[3] + 1 != 13'h1000) errors = errors + 1;
    if (m.deep.mem[5] + 1 != 21'hfedcc) errors = errors + 1;
    $display("%s", errors == 0 ? "PASSED" : "FAILED");
  end
endmodule
