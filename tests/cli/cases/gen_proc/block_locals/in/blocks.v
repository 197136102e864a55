module top;
  initial begin : init
    integer j;
    j = 1;
    init.j = init.j + 1;
    begin : inner
      integer y;
      y = init.j;
    end
  end
endmodule
