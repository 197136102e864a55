/******************************************************************
	gates_majority.h
	This file is generated from gates.v by LUMO
	Do not edit: translate the Verilog source again instead.
*******************************************************************/

#ifndef _GATES_MAJORITY_H
#define _GATES_MAJORITY_H

#include "systemc.h"

SC_MODULE(majority) 
{
	//Interface Ports...
	sc_out<bool>	o;
	sc_in<bool>	a;
	sc_in<bool>	b;
	sc_in<bool>	c;

	//Processes Declaration...
	void entry();

	//Constructor Declaration...
	SC_CTOR(majority)
	{
		SC_METHOD(entry);
		sensitive << a << b << c;
	}
};

#endif
