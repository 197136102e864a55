// Specify forms of cell libraries: they reach the refusal of specify blocks (and of
// specparams at module level) instead of a syntax error.
module dff_cell(input clk, input d, input scl, input sda, output reg q);
  specparam tSetup = 2, tHold = tSetup - 1;
  reg ntfr;
  always @(posedge clk) q <= d;
  specify
    specparam tpd = 1.5, tpd_fall = tpd + 0.5;
    specparam PATHPULSE$ = (0, 0);
    specparam PATHPULSE$clk$q = (1, 2);
    (posedge clk => (q : d)) = (tpd, tpd_fall);
    (negedge clk *> (q +: d)) = 1;
    (scl => q) = tpd;
    $width(negedge scl, 10);
    $width(posedge clk, 4, 0, ntfr);
    $setup(posedge scl, negedge sda &&& scl, tSetup);
    $hold(posedge clk, d, tHold, ntfr);
  endspecify
endmodule
