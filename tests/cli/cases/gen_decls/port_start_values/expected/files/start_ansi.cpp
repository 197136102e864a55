/******************************************************************
	start_ansi.cpp
	This file is generated from start.v by LUMO
	Do not edit: translate the Verilog source again instead.
*******************************************************************/

#include "start_ansi.h"

void ansi::always_process_3() 
{
	q = q.read() + 1;
	n = n.read() + 2;
	s = !(s.read());
}
