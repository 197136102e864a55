/******************************************************************
	prims_mux.h
	This file is generated from prims.v by LUMO
	Do not edit: translate the Verilog source again instead.
*******************************************************************/

#ifndef _PRIMS_MUX_H
#define _PRIMS_MUX_H

#include "systemc.h"

SC_MODULE(mux) 
{
	//Interface Ports...
	sc_out<bool>	y;
	sc_in<bool>	s;
	sc_in<bool>	a;
	sc_in<bool>	b;

	//Processes Declaration...
	void entry();

	//Constructor Declaration...
	SC_CTOR(mux)
	{
		SC_METHOD(entry);
		sensitive << s << a << b;
	}
};

#endif
