/******************************************************************
	start_body.cpp
	This file is generated from start.v by LUMO
	Do not edit: translate the Verilog source again instead.
*******************************************************************/

#include "start_body.h"

void body::always_process_9() 
{
	q = q.read() - 1;
	k = q.read();
}
