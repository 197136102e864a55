// Verilog names that C++ would read otherwise: escaped identifiers as synthesis tools write
// them, keywords, names of the generated code and a port named like its module.
module top(top, \cpuregs[13] , new);
  input [3:0] top;
  input \cpuregs[13] ;
  output new;
  wire \a+b , \a-b , \cpu3 ;
  reg q_tmp, v_x, edg_clk, value, printf;
  wire \x\y ;
endmodule
