/******************************************************************
	_leaf.h
	This file is generated from .v by LUMO
	Do not edit: translate the Verilog source again instead.
*******************************************************************/

#ifndef __LEAF_H
#define __LEAF_H

#include "systemc.h"

SC_MODULE(leaf) 
{
	//Interface Ports...
	sc_in<bool>	a;
	sc_in<bool>	b;
	sc_out<bool>	y;

	//Processes Declaration...
	void assign_process_y_5();

	//Constructor Declaration...
	SC_CTOR(leaf)
	{
		SC_METHOD(assign_process_y_5);
		sensitive << a;
	}
};

#endif
