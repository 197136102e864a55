/******************************************************************
	bind_unit.cpp
	This file is generated from bind.v by LUMO
	Do not edit: translate the Verilog source again instead.
*******************************************************************/

#include "bind_unit.h"

void unit::assign_process_y_5() 
{
	y = a.read() + b.read() + n.read().range(7,0);
}

void unit::assign_process_q_6() 
{
	q = c.read();
}
