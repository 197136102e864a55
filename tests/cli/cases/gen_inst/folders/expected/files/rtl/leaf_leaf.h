/******************************************************************
	leaf_leaf.h
	This file is generated from leaf.v by LUMO
	Do not edit: translate the Verilog source again instead.
*******************************************************************/

#ifndef _LEAF_LEAF_H
#define _LEAF_LEAF_H

#include "systemc.h"

SC_MODULE(leaf) 
{
	//Interface Ports...
	sc_in<bool>	a;
	sc_out<bool>	y;

	//Constructor Declaration...
	SC_CTOR(leaf)
	{	}
};

#endif
