/******************************************************************
	top_inv.cpp
	This file is generated from top.v by LUMO
	Do not edit: translate the Verilog source again instead.
*******************************************************************/

#include "top_inv.h"

void inv::entry()
{
	if( a.read()==0 )
		y = 1;
	else if( a.read()==1 )
		y = 0;
}
