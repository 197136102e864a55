/******************************************************************
	a_a.cpp
	This file is generated from a.v by LUMO
	Do not edit: translate the Verilog source again instead.
*******************************************************************/

#include "a_a.h"

void a::always_process_12() 
{
	q = d.read();
	lumo_commit(q);
}
