/******************************************************************
	_top.cpp
	This file is generated from .v by LUMO
	Do not edit: translate the Verilog source again instead.
*******************************************************************/

#include "_top.h"

void top::initial_process_11() 
{
	esc_array_5b0_5d = 1;
}
