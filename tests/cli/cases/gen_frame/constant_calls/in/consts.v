// A user function called in a parameter value, a template default and a declared bound is
// refused where it stands: C++ cannot call a member function in a constant expression.
module leaf #(parameter W = 8, parameter LOG = clog(W)) (output [clog(W)-1:0] y);
  function integer clog(input integer v);
    integer k;
    begin
      clog = 0;
      for (k = v - 1; k > 0; k = k >> 1) clog = clog + 1;
    end
  endfunction
  localparam HALF = clog(W) / 2;
  assign y = HALF + $bits(y);
endmodule
