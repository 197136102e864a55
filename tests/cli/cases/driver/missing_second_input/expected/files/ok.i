/*ok.v,1*/
/*ok.v,2*/module counter(clk, rst, en, q);
/*ok.v,3*/  input clk, rst, en;
/*ok.v,4*/  output [3:0] q;
/*ok.v,5*/  reg [3:0] q;
/*ok.v,6*/
/*ok.v,7*/  always @(posedge clk)
/*ok.v,8*/    if (rst)
/*ok.v,9*/      q <= 4'b0000;
/*ok.v,10*/    else if (en)
/*ok.v,11*/      q <= q + 1;
/*ok.v,12*/endmodule
/*ok.v,13*/