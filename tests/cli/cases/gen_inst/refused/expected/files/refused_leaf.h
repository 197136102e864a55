/******************************************************************
	refused_leaf.h
	This file is generated from refused.v by LUMO
	Do not edit: translate the Verilog source again instead.
*******************************************************************/

#ifndef _REFUSED_LEAF_H
#define _REFUSED_LEAF_H

#include "systemc.h"

template<int W = 1>
SC_MODULE(leaf) 
{
	//Interface Ports...
	sc_in<bool>	a;

	//Constructor Declaration...
	SC_CTOR(leaf)
	{	}
};

#endif
