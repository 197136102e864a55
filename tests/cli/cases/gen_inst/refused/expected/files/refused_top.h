/******************************************************************
	refused_top.h
	This file is generated from refused.v by LUMO
	Do not edit: translate the Verilog source again instead.
*******************************************************************/

#ifndef _REFUSED_TOP_H
#define _REFUSED_TOP_H

#include "systemc.h"
#include "refused_leaf.h"
#include "refused_pair.h"

SC_MODULE(top) 
{
	//Interface Ports...
	sc_in<sc_uint<4> >	a;

	//Instantiated Modules Object Declaration...
#error instance array cells is not translated: instantiate its elements one by one
#error instance m names no module of the design
	leaf<(3)>	ok;
	pair	p;
#error defparam p.inner.W sets a parameter inside instance p, which is not translated

	//Local Temporary Signals...
	sc_signal<bool> a_0;
	sc_signal<bool> a_1;

	//Signal Handler...
	void signal_handler() 
	{
		a_0 = a.read()[0];
		a_1 = a.read()[1];
	}

	//Constructor Declaration...
	SC_CTOR(top) :
		ok("OK") ,
		p("P")
	{
		ok(a_0);

		p(a_1);

		SC_METHOD(signal_handler);
		sensitive << a;
	}
};

#endif
