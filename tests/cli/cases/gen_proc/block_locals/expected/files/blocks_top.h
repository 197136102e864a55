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
	//Variables of Tasks, Functions and Named Blocks...
	int	static_init_j{};
	int	static_init_inner_y{};

	//Processes Declaration...
	void initial_process_2();

	//Constructor Declaration...
	SC_CTOR(top)
	{
		SC_METHOD(initial_process_2);
	}
};

#endif
