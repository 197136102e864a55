// Macros for the inputs after this one; no Verilog of its own.
`define WIDTH 8
`define _RESET_VALUE 8'h5a
`ifndef __SIM__
`define __SIM__
`endif
