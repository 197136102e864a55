/******************************************************************
	top_top.h
	This file is generated from top.v by LUMO
	Do not edit: translate the Verilog source again instead.
*******************************************************************/

#ifndef _TOP_TOP_H
#define _TOP_TOP_H

#include "systemc.h"
#include "../rtl/leaf_leaf.h"

SC_MODULE(top) 
{
	//Internal Signals...
	sc_signal<bool>	a;
	sc_signal<bool>	y;

	//Instantiated Modules Object Declaration...
	leaf	u;

	//Constructor Declaration...
	SC_CTOR(top) :
		u("U")
	{
		u(a,y);
	}
};

#endif
