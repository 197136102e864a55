/******************************************************************
	b_b.cpp
	This file is generated from b.v by LUMO
	Do not edit: translate the Verilog source again instead.
*******************************************************************/

#include "b_b.h"

void b::assign_process_q_11() 
{
	q = 9;
}
