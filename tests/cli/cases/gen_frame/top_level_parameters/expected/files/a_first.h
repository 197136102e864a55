/******************************************************************
	a_first.h
	This file is generated from a.v by LUMO
	Do not edit: translate the Verilog source again instead.
*******************************************************************/

#ifndef _A_FIRST_H
#define _A_FIRST_H

#include "systemc.h"

#ifndef _B_PARAMETERS
#define _B_PARAMETERS
	static constexpr int DEPTH = 16;
	static constexpr int COUNT = 3;
#endif

SC_MODULE(first) 
{
	//Constructor Declaration...
	SC_CTOR(first)
	{	}
};

#endif
