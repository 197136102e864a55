// Macros of one input reach the inputs after it: a header guard and widths whose names start
// with an underscore, and conditionals nested in skipped and in copied text.
`ifndef _DEFS_V_
`define _DEFS_V_
`define _WIDTH 8
`define __MAX__ 8'd200
`ifdef __SYNTHESIS__
`ifdef _FAST
`define _STEP 100
`else
`define _STEP 50
`endif
`else
`ifndef _STEP
`define _STEP 3
`endif
`endif
`endif
