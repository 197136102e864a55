module top;
  integer r;
  task find;
    input [7:0] v;
    output integer idx;
    integer k;
    begin
      idx = -1;
      for (k = 0; k < 8; k = k + 1)
        if (v[k]) begin idx = k; disable find; end
    end
  endtask
  task other;
    disable find;
  endtask
  initial find(8'h28, r);
endmodule
