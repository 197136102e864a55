/******************************************************************
	round_top.cpp
	This file is generated from round.v by LUMO
	Do not edit: translate the Verilog source again instead.
*******************************************************************/

#include "round_top.h"
#include "lumo_expr.h"

void top::initial_process_6() 
{
	x = 2.5;
	i = lumo_round(x);
	b = sc_uint<1>(lumo_round(x));
	q = lumo_round(x * 2);
	i = int(x);
}
