/******************************************************************
	top_top.h
	This file is generated from top.v by LUMO
	Do not edit: translate the Verilog source again instead.
*******************************************************************/

#ifndef _TOP_TOP_H
#define _TOP_TOP_H

#include "systemc.h"

SC_MODULE(top) 
{
	//Interface Ports...
	sc_in<bool>	clk;
	sc_out<sc_uint<8> >	q;

	//Internal Signals...
	sc_signal<bool>	w;
	bool	r;
	sc_uint<4> 	mem[16];
	int	n;

	//Constructor Declaration...
	SC_CTOR(top)
	{	}
};

#endif
