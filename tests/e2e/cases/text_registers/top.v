// Registers that hold text are the vectors their declarations say: cleared, copied into other
// vectors, given to a task's vector input, loaded from a text parameter, read as numbers; text
// parameters may be signed or overridden by an instance; parameters wider than 64 bits (long
// texts, wide ranges) keep all their bits.
module sub;
  parameter NAME = "FAILED";
  parameter signed SSP = "x";
  initial #2 $display("sub %s %0d %h", NAME, SSP, NAME);
endmodule
module top;
  parameter IDLE = "idle";
  parameter LONG = "a long default text";
  localparam [127:0] K = 128'd1 << 100;
  localparam [71:0] J = {8'hab, 64'd5};
  reg [127:0] wide;
  reg [8*8:1] msg, copy;
  reg [8*4:1] state;
  reg [8*3:1] s;
  reg [7:0] c;
  reg [15:0] two;
  task show;
    input [8*8:1] m;
    $display("[%s] %0d", m, m[8:1]);
  endtask
  sub #("PASSED") u();
  sub plain();
  initial begin
    msg = "hello";
    copy = msg;
    msg = 0;
    $display("msg=%h copy=%s", msg, copy);
    show(copy);
    show("ab");
    state = IDLE;
    $display("state=%s %h", state, state);
    s = "lui";
    c = s;
    two = s;
    $display("c=%s %h two=%s", c, c, two);
    c = "B";
    if (c == 8'h42) $display("c is B");
    $display("c+1=%0d %s", c + 1, c + 8'd1);
    msg = "longer than";
    $display("[%s] [%0s]", msg, msg);
    msg = (c == "B") ? "yes" : "no";
    $display("[%s]", msg);
    case (state)
      "idle": $display("case idle");
      default: $display("case other");
    endcase
    wide = K | J;
    $display("%s %c %h", LONG, LONG[15:8], LONG[39:8]);
    $display("%h %h %h %b %h", K, J, wide, K[100], J[71:60]);
    #3 $finish;
  end
endmodule
