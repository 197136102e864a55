/******************************************************************
	core_core.cpp
	This file is generated from core.v by LUMO
	Do not edit: translate the Verilog source again instead.
*******************************************************************/

#include "core_core.h"

void core::always_process_2() 
{
	if( rst.read() ) 
	{
		q = 0x5a;
	}
	else
	{
		q = q.read() + 1;
	}
}
