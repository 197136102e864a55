`define WIDTH 8
`define MSG "from include"
`ifdef FAST
`define STEP 1
`else
`define STEP 3
`endif
