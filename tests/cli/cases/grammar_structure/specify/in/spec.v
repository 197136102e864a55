module spec (q, y, a, b, d, clk, en);
  output q, y;
  input a, b, d, clk, en;
  reg ntf;
  specify
    (a => y) = 1;
    (a, b *> y) = (1:2:3, 4);
    (a +=> y) = (1, 2, 3);
    (a, b -*> y) = (1, 2, 3, 4, 5, 6);
    (posedge clk => q : d) = 2;
    (clk => q : d) = 2;
    (negedge clk *> q + : d) = (2, 3);
    if (en) (a => y) = 1;
    if (en) (posedge clk => q : d) = 1;
    ifnone (b => y) = 1;
    pulsestyle_onevent y, q;
    showcancelled q;
    $setup(d, posedge clk, 2, ntf);
    $hold(posedge clk &&& en == 1'b1, d, 1);
    $setuphold(posedge clk, d, 1, 2);
    $recovery(posedge en, posedge clk, 3);
    $removal(posedge en, posedge clk, 3);
    $recrem(posedge en, posedge clk, 3, 4,);
    $skew(posedge clk, negedge clk, 1);
    $timeskew(posedge clk, negedge clk, 1);
    $fullskew(posedge clk, negedge clk, 1, 2);
    $period(posedge clk, 10);
    $width(negedge clk &&& ~en, 5, 1);
    $nochange(posedge clk, d, 0, 0);
  endspecify
  specify endspecify
endmodule
