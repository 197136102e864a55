/******************************************************************
	core_core.h
	This file is generated from core.v by LUMO
	Do not edit: translate the Verilog source again instead.
*******************************************************************/

#ifndef _CORE_CORE_H
#define _CORE_CORE_H

#include "systemc.h"
#include "lumo_types.h"

SC_MODULE(core) 
{
	//Interface Ports...
	sc_in<bool>	clk;
	sc_in<bool>	rst;
	sc_out<lumo_uint<8> >	q;

	//Processes Declaration...
	void always_process_2();

	//Constructor Declaration...
	SC_CTOR(core)
	{
		SC_METHOD(always_process_2);
		sensitive << clk.pos();
		dont_initialize();
	}
};

#endif
