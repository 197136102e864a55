// Verilog names that C++ would read otherwise: escaped identifiers as synthesis tools write
// them, keywords, names of the generated code, library names and a register named like its
// module, used in processes.
module top;
  reg [3:0] \cpuregs[13] , \a+b , \a-b ;
  reg [3:0] new, q_tmp, v_x, edg_clk, value, printf, top, x_v;
  wire [3:0] \sum! ;
  reg clk = 0;
  assign \sum! = \a+b + \a-b ;
  always @(posedge clk) \cpuregs[13] <= \sum! ;
  initial begin
    \a+b = 1; \a-b = 2; new = 3; q_tmp = 4; v_x = 5; edg_clk = 6; value = 7; printf = 8; top = 9; x_v = 10;
    #1 clk = 1;
    #1 $display("%0d %0d %0d %0d", \cpuregs[13] , \sum! , new + q_tmp + v_x, edg_clk + value + printf + top + x_v);
    $finish;
  end
endmodule
