// Elaboration errors: each is reported at its line, and no XML or SystemC is written.
module sub(i, o);
  input i;
  output o;
  assign o = i;
endmodule

module top(a, y, q);
  input a;
  reg q;
  output q;
  output y;
  input y;
  reg r;
  wire w;
  sub u1(a, w);

  task t;
    input x;
    output x;
    begin end
  endtask

  assign w = r.x;
  assign w = missing;
  assign w = u1.nothing;
  assign w = u2.o;
  initial $display("%b", w[idx]);
endmodule
