/******************************************************************
	early_top.cpp
	This file is generated from early.v by LUMO
	Do not edit: translate the Verilog source again instead.
*******************************************************************/

#include "early_top.h"
#include "lumo_expr.h"

void top::find(sc_uint<8> v, int &idx)
{
	idx = -1;
	for(static_find_k = 0; static_find_k < 8; static_find_k = sc_int<32>(static_find_k + 1)) 
	{
		if( lumo_bit(v, static_find_k, 8) ) 
		{
			idx = static_find_k;
			return;
		}
	}
}

void top::other()
{
#error disable find: only a named block around this statement in its process can be disabled
}

void top::initial_process_16() 
{
	{
	int r_tmp;
	find(0x28, r_tmp);
	r = r_tmp;
	}
}
