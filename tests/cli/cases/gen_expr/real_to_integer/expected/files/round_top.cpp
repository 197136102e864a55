/******************************************************************
	round_top.cpp
	This file is generated from round.v by LUMO
	Do not edit: translate the Verilog source again instead.
*******************************************************************/

#include "round_top.h"

void top::initial_process_6() 
{
	x = 2.5;
	i = std::llround(x);
	b = sc_uint<1>(std::llround(x));
	q = std::llround(x * 2);
	i = int(x);
}
