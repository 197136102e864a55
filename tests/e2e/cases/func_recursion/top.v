// A function that calls itself, whose name inside its body is also its result, and functions of
// different widths calling each other.
module top;
  function automatic [7:0] fib(input [7:0] n);
    fib = n < 2 ? n : fib(n - 1) + fib(n - 2);
  endfunction

  function integer first_one(input [15:0] v);
    integer k;
    begin : search
      first_one = -1;
      for (k = 0; k < 16; k = k + 1)
        if (v[k]) begin
          first_one = k;
          disable search;
        end
    end
  endfunction

  function signed [15:0] scale(input signed [7:0] a, input real f);
    scale = $rtoi(a * f);
  endfunction

  function [31:0] mix(input [3:0] a, input [11:0] b);
    mix = {first_one({a, b}), scale(-8'sd3, 2.5)};
  endfunction

  initial begin
    $display("fib %0d %0d", fib(1), fib(10));
    $display("first_one %0d %0d", first_one(16'h0040), first_one(0));
    $display("mix %h", mix(4'h1, 12'h000));
    if (fib(10) == 55 && first_one(16'h0040) == 6 && mix(4'h1, 12'h000) == 32'h000cfff9)
      $display("PASSED");
    else
      $display("FAILED");
    $finish;
  end
endmodule
