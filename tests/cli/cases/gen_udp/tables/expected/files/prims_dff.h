/******************************************************************
	prims_dff.h
	This file is generated from prims.v by LUMO
	Do not edit: translate the Verilog source again instead.
*******************************************************************/

#ifndef _PRIMS_DFF_H
#define _PRIMS_DFF_H

#include "systemc.h"

SC_MODULE(dff) 
{
	//Interface Ports...
	sc_out<bool>	q;
	sc_in<bool>	d;
	sc_in<bool>	clk;
	sc_in<bool>	clr;

	//Internal Signals...
	bool udp_state;

	//Processes Declaration...
	void entry();

	//Constructor Declaration...
	SC_CTOR(dff)
	{
		SC_METHOD(entry);
		sensitive << d << clk << clr;

		udp_state = 0;
	}
};

#endif
