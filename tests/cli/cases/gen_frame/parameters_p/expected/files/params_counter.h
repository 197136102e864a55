/******************************************************************
	params_counter.h
	This file is generated from params.v by LUMO
	Do not edit: translate the Verilog source again instead.
*******************************************************************/

#ifndef _PARAMS_COUNTER_H
#define _PARAMS_COUNTER_H

#include "systemc.h"
#include "lumo_expr.h"

SC_MODULE(counter) 
{
	//Local Parameters Declaration...
	static constexpr int WIDTH = 8;
	static constexpr int STEP = -1;
	static constexpr int LIMIT = 100;
	static constexpr int LAST = (4) + WIDTH;
	static constexpr unsigned ALL = 15;
	static constexpr int BACK = -(WIDTH);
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
