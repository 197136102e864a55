/******************************************************************
	refused_pair.h
	This file is generated from refused.v by LUMO
	Do not edit: translate the Verilog source again instead.
*******************************************************************/

#ifndef _REFUSED_PAIR_H
#define _REFUSED_PAIR_H

#include "systemc.h"
#include "refused_leaf.h"

SC_MODULE(pair) 
{
	//Interface Ports...
	sc_in<bool>	a;

	//Instantiated Modules Object Declaration...
	leaf<>	inner;

	//Constructor Declaration...
	SC_CTOR(pair) :
		inner("INNER")
	{
		inner(a);
	}
};

#endif
