/******************************************************************
	hier_top.h
	This file is generated from hier.v by LUMO
	Do not edit: translate the Verilog source again instead.
*******************************************************************/

#ifndef _HIER_TOP_H
#define _HIER_TOP_H

#include "systemc.h"
#include "lumo_signal.h"
#include "hier_leaf.h"

SC_MODULE(top) 
{
	//Internal Signals...
	lumo_signal<sc_uint<8>, SC_MANY_WRITERS>	v;
	sc_uint<2> 	i;
	sc_signal<sc_uint<8> >	w;

	//Processes Declaration...
	void assign_process_w_15();
	void initial_process_16();

	//Instantiated Modules Object Declaration...
	leaf<(3)>	s;

	//Constructor Declaration...
	SC_CTOR(top) :
		s("S")
	{

		SC_METHOD(assign_process_w_15);
		sensitive << v;

		SC_METHOD(initial_process_16);
	}
};

#endif
