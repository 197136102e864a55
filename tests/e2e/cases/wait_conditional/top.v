// A wait on a conditional wakes on its condition as well as on its branches.
module top;
  reg c = 0, a = 0, b = 0;
  reg [1:0] sel = 0;
  reg [7:0] p = 0, q = 0;
  integer errors = 0;

  initial begin
    #5 a = 1;          // the chosen branch (b) is still 0
    #5 c = 1;          // only the condition changes: the value becomes 1
    #5 sel = 2;        // nested: chooses p (5) instead of q
    #5 $display("%s", errors == 0 ? "PASSED" : "FAILED");
  end

  initial begin
    #1 wait (c ? a : b);
    $display("%0t wait on c ? a : b woke", $time);
    if ($time != 10) errors = errors + 1;
  end

  initial begin
    p = 5; q = 0;
    #1 wait ((sel[1] ? p : sel[0] ? q : 8'd0) == 5);
    $display("%0t wait on the nested conditional woke", $time);
    if ($time != 15) errors = errors + 1;
  end
endmodule
