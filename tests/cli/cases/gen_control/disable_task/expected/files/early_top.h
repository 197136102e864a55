/******************************************************************
	early_top.h
	This file is generated from early.v by LUMO
	Do not edit: translate the Verilog source again instead.
*******************************************************************/

#ifndef _EARLY_TOP_H
#define _EARLY_TOP_H

#include "systemc.h"

SC_MODULE(top) 
{
	//Internal Signals...
	int	r;

	//Variables of Tasks, Functions and Named Blocks...
	int	static_find_k{};

	//Processes Declaration...
	void initial_process_16();

	//Tasks & Functions Declaration...
	void find(sc_uint<8> v, int &idx);
	void other();

	//Constructor Declaration...
	SC_CTOR(top)
	{
		SC_METHOD(initial_process_16);
	}
};

#endif
