// needs a macro nobody defines
`define LATE `EARLY + 1
