/******************************************************************
	hier_top.h
	This file is generated from hier.v by LUMO
	Do not edit: translate the Verilog source again instead.
*******************************************************************/

#ifndef _HIER_TOP_H
#define _HIER_TOP_H

#include "systemc.h"
#include "hier_leaf.h"

SC_MODULE(top) 
{
	//Internal Signals...
	sc_uint<8> 	v;
	sc_uint<2> 	i;

	//Processes Declaration...
	void initial_process_15();

	//Instantiated Modules Object Declaration...
	leaf	s;

	//Constructor Declaration...
	SC_CTOR(top) :
		s("S")
	{

		SC_METHOD(initial_process_15);
	}
};

#endif
