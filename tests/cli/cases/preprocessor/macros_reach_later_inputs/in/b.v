`ifndef _B_V_
`define _B_V_
// The macros of src/a.v (and of the file it includes) hold here too.
module b(q);
  output [`MSB:0] q;
`ifdef SLOW
`ifdef _B_V_
  wire never;
`endif
`else
  assign q = `WIDTH'd9;
`endif
endmodule
`endif
