/******************************************************************
	top_inv.h
	This file is generated from top.v by LUMO
	Do not edit: translate the Verilog source again instead.
*******************************************************************/

#ifndef _TOP_INV_H
#define _TOP_INV_H

#include "systemc.h"

SC_MODULE(inv) 
{
	//Interface Ports...
	sc_out<bool>	y;
	sc_in<bool>	a;

	//Processes Declaration...
	void entry();

	//Constructor Declaration...
	SC_CTOR(inv)
	{
		SC_METHOD(entry);
		sensitive << a;
	}
};

#endif
