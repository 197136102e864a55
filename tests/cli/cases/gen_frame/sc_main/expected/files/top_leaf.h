/******************************************************************
	top_leaf.h
	This file is generated from top.v by LUMO
	Do not edit: translate the Verilog source again instead.
*******************************************************************/

#ifndef _TOP_LEAF_H
#define _TOP_LEAF_H

#include "systemc.h"

SC_MODULE(leaf) 
{
	//Interface Ports...
	sc_in<bool>	x;

	//Constructor Declaration...
	SC_CTOR(leaf)
	{	}
};

#endif
