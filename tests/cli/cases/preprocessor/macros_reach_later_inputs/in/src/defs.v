// Widths shared by the design.
`define WIDTH 4
`define MSB (`WIDTH - 1)
