/******************************************************************
	prims_latch.h
	This file is generated from prims.v by LUMO
	Do not edit: translate the Verilog source again instead.
*******************************************************************/

#ifndef _PRIMS_LATCH_H
#define _PRIMS_LATCH_H

#include "systemc.h"

SC_MODULE(latch) 
{
	//Interface Ports...
	sc_out<bool>	q;
	sc_in<bool>	d;
	sc_in<bool>	en;

	//Internal Signals...
	bool udp_state;

	//Processes Declaration...
	void entry();

	//Constructor Declaration...
	SC_CTOR(latch)
	{
		SC_METHOD(entry);
		sensitive << d << en;

		udp_state = 0;
	}
};

#endif
