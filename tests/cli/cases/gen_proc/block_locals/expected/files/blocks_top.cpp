/******************************************************************
	blocks_top.cpp
	This file is generated from blocks.v by LUMO
	Do not edit: translate the Verilog source again instead.
*******************************************************************/

#include "blocks_top.h"

void top::initial_process_2() 
{
	{ // begin of block: init
		static_init_j = 1;
		static_init_j = static_init_j + 1;
		{ // begin of block: inner
			static_init_inner_y = static_init_j;
		} // end of block: inner
		inner:;
	} // end of block: init
	init:;
}
