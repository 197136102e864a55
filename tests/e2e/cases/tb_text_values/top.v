// String literals where a value is wanted are numbers: a test name given to a task's vector
// input, compared with a vector, joined in a concatenation, passed to a function; a string
// register still compares and prints as its text, and its selects read its characters' bits.
module top;
  integer errors = 0;
  reg [8*4:1] r;
  reg [8*8:1] label;
  reg [8*4:1] state;
  reg [7:0] mid;
  reg low;
  integer i = 2;
  always @(state) begin mid = state[16:9]; low = state[i]; end
  function [7:0] first_char;
    input [8*4:1] t;
    first_char = t[32:25];
  endfunction
  task check;
    input [8*12:1] name;
    input [7:0] got, want;
    begin
      if (got !== want) begin
        $display("FAIL %0s: got %0d want %0d", name, got, want);
        errors = errors + 1;
      end else
        $display("ok   %s: %0d", name, got);
    end
  endtask
  task show;
    input [8*4:1] t;
    begin
      if (t == "go") $display("go!");
      $display("[%s] %h", t, t);
    end
  endtask
  initial begin
    check("add", 8'd3 + 8'd4, 7);
    check("a\tb", 8'd1 << 3, 8);
    r = {"a", "b"};
    show("go");
    show(r);
    show({"x", 8'h00, "y"});
    $display("%c %0d", first_char("wxyz"), "A" + 1);
    label = "pass";
    if (label == "pass") $display("label [%s]", label);
    state = "abcd";
    #1 $display("%c %b %s", mid, low, {state[24:17], state, "!"});
    state = "wxyz";
    #1 $display("%c %b %b", mid, low, state[1]);
    if (errors) $display("FAILED"); else $display("PASSED");
    #1 $finish;
  end
endmodule
