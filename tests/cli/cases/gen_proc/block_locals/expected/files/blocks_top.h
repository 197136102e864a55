/******************************************************************
	blocks_top.h
	This file is generated from blocks.v by LUMO
	Do not edit: translate the Verilog source again instead.
*******************************************************************/

#ifndef _BLOCKS_TOP_H
#define _BLOCKS_TOP_H

#include "systemc.h"

SC_MODULE(top) 
{
	//Processes Declaration...
	void initial_process_2();

	//Constructor Declaration...
	SC_CTOR(top)
	{
		SC_METHOD(initial_process_2);
	}
};

#endif
