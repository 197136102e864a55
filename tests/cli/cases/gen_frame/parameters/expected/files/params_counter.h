/******************************************************************
	params_counter.h
	This file is generated from params.v by LUMO
	Do not edit: translate the Verilog source again instead.
*******************************************************************/

#ifndef _PARAMS_COUNTER_H
#define _PARAMS_COUNTER_H

#include "systemc.h"
#include "lumo_expr.h"

template<unsigned WIDTH = 8, int STEP = -1, int LIMIT = 100, unsigned LAST = (4) + WIDTH, unsigned ALL = ((-1) & 0xfULL), int BACK = int(-(WIDTH))>
SC_MODULE(counter) 
{
	//Local Parameters Declaration...
	static constexpr unsigned HALF = 4;
	static constexpr unsigned LOW = ((lumo_const_bits(LIMIT, 3, 0, 32) + lumo_const_bits(WIDTH, 4, 4, 32)) & 0xfull);

	//Interface Ports...
	sc_in<bool>	clk;
	sc_out<sc_uint<4> >	q;

	//Constructor Declaration...
	SC_CTOR(counter)
	{	}
};

#endif
