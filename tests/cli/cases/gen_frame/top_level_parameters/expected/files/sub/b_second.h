/******************************************************************
	b_second.h
	This file is generated from b.v by LUMO
	Do not edit: translate the Verilog source again instead.
*******************************************************************/

#ifndef _B_SECOND_H
#define _B_SECOND_H

#include "systemc.h"

#ifndef _B_PARAMETERS
#define _B_PARAMETERS
	static constexpr int DEPTH = 16;
	static constexpr int COUNT = 3;
#endif

SC_MODULE(second) 
{
	//Constructor Declaration...
	SC_CTOR(second)
	{	}
};

#endif
