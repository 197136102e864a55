/******************************************************************
	_leaf.cpp
	This file is generated from .v by LUMO
	Do not edit: translate the Verilog source again instead.
*******************************************************************/

#include "_leaf.h"

void leaf::assign_process_y_5() 
{
	y = a.read();
}
