/******************************************************************
	round_top.h
	This file is generated from round.v by LUMO
	Do not edit: translate the Verilog source again instead.
*******************************************************************/

#ifndef _ROUND_TOP_H
#define _ROUND_TOP_H

#include "systemc.h"
#include "lumo_signal.h"

SC_MODULE(top) 
{
	//Internal Signals...
	int	i;
	bool	b;
	lumo_signal<sc_uint<8>, SC_MANY_WRITERS>	q;
	double	x;

	//Processes Declaration...
	void initial_process_6();

	//Constructor Declaration...
	SC_CTOR(top)
	{
		SC_METHOD(initial_process_6);
	}
};

#endif
