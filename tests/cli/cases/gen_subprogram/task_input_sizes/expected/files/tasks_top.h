/******************************************************************
	tasks_top.h
	This file is generated from tasks.v by LUMO
	Do not edit: translate the Verilog source again instead.
*******************************************************************/

#ifndef _TASKS_TOP_H
#define _TASKS_TOP_H

#include "systemc.h"

SC_MODULE(top) 
{
	//Internal Signals...
	int	i;
	double	r;
	sc_uint<8> 	seen;

	//Processes Declaration...
	void initial_process_10();

	//Tasks & Functions Declaration...
	void put(sc_uint<8> v, bool flag);

	//Constructor Declaration...
	SC_CTOR(top)
	{
		SC_METHOD(initial_process_10);
	}
};

#endif
