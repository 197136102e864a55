/*a.v,1*/ 
/*defs.v,1*/
/*defs.v,2*/ 
/*defs.v,3*/ 
/*defs.v,4*/
/*a.v,2*/`timescale 1ns/1ps
/*a.v,3*/module a(clk, d, q); 
/*a.v,4*/
/*a.v,5*/  input clk;
/*a.v,6*/  input [(4 - 1):0] d;
/*a.v,7*/  output [(4 - 1):0] q;
/*a.v,8*/  reg [(4 - 1):0] q;
/*a.v,9*/ 
/*a.v,10*/
/*a.v,11*/
/*a.v,12*/  always @( *) q = d; 
/*a.v,13*/
/*a.v,14*/endmodule
/*a.v,15*/