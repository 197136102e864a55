/******************************************************************
	missing_top.h
	This file is generated from missing.v by LUMO
	Do not edit: translate the Verilog source again instead.
*******************************************************************/

#ifndef _MISSING_TOP_H
#define _MISSING_TOP_H

#include "systemc.h"

SC_MODULE(top) 
{
	//Internal Signals...
	sc_signal<bool>	a;
	sc_signal<bool>	y;

	//Instantiated Modules Object Declaration...
#error instance u names no module of the design

	//Constructor Declaration...
	SC_CTOR(top)
	{	}
};

#endif
