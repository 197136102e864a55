/******************************************************************
	refused_top.h
	This file is generated from refused.v by LUMO
	Do not edit: translate the Verilog source again instead.
*******************************************************************/

#ifndef _REFUSED_TOP_H
#define _REFUSED_TOP_H

#include "systemc.h"
#include "refused_leaf.h"

SC_MODULE(top) 
{
	//Interface Ports...
	sc_in<sc_uint<4> >	a;

	//Instantiated Modules Object Declaration...
#error instance array cells is not translated: instantiate its elements one by one
#error instance m names no module of the design
	leaf	ok;

	//Local Temporary Signals...
	sc_signal<bool> a_0;

	//Signal Handler...
	void signal_handler() 
	{
		a_0 = a.read()[0];
	}

	//Constructor Declaration...
	SC_CTOR(top) :
		ok("OK")
	{
		ok(a_0);

		SC_METHOD(signal_handler);
		sensitive << a;
	}
};

#endif
