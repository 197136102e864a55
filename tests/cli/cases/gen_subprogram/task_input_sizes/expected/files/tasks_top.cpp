/******************************************************************
	tasks_top.cpp
	This file is generated from tasks.v by LUMO
	Do not edit: translate the Verilog source again instead.
*******************************************************************/

#include "tasks_top.h"
#include "lumo_expr.h"

void top::put(sc_uint<8> v, bool flag)
{
	seen = v;
}

void top::initial_process_10() 
{
	i = 300;
	r = 2.5;
	put(i * 10, sc_uint<1>(i));
	put(lumo_round(r), 1);
}
