/******************************************************************
	params_counter.h
	This file is generated from params.v by LUMO
	Do not edit: translate the Verilog source again instead.
*******************************************************************/

#ifndef _PARAMS_COUNTER_H
#define _PARAMS_COUNTER_H

#include "systemc.h"
#include "lumo_expr.h"

template<int WIDTH = 8, int STEP = -1, int LIMIT = 100, int LAST = (4) + WIDTH, unsigned ALL = 15, int BACK = -(WIDTH)>
SC_MODULE(counter) 
{
	//Local Parameters Declaration...
	static constexpr int HALF = 4;
	static constexpr unsigned LOW = ((lumo_const_bits(LIMIT, 3, 0, 32) + lumo_const_bits(WIDTH, 4, 4, 32)) & 0xfULL);

	//Interface Ports...
	sc_in<bool>	clk;
	sc_out<sc_uint<4> >	q;

	//Constructor Declaration...
	SC_CTOR(counter)
	{	}
};

#endif
