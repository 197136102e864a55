/******************************************************************
	blocks_top.cpp
	This file is generated from blocks.v by LUMO
	Do not edit: translate the Verilog source again instead.
*******************************************************************/

#include "blocks_top.h"

void top::initial_process_2() 
{
	{ // begin of block: init
		int	j;
		j = 1;
		j = j + 1;
		{ // begin of block: inner
			int	y;
			y = j;
		} // end of block: inner
		inner:;
	} // end of block: init
	init:;
}
