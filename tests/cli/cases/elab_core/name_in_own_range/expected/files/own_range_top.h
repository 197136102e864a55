/******************************************************************
	own_range_top.h
	This file is generated from own_range.v by LUMO
	Do not edit: translate the Verilog source again instead.
*******************************************************************/

#ifndef _OWN_RANGE_TOP_H
#define _OWN_RANGE_TOP_H

#include "systemc.h"
#include "lumo_print.h"
#include "lumo_types.h"

SC_MODULE(top) 
{
	//Local Parameters Declaration...
	static constexpr int w = 8;

	//Processes Declaration...
	void initial_process_8();

	//Tasks & Functions Declaration...
	lumo_uint<w> copy(lumo_uint<w> v_w_v);

	//Constructor Declaration...
	SC_CTOR(top)
	{
		SC_METHOD(initial_process_8);
	}
};

#endif
