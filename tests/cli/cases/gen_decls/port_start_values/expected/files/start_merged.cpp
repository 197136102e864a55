/******************************************************************
	start_merged.cpp
	This file is generated from start.v by LUMO
	Do not edit: translate the Verilog source again instead.
*******************************************************************/

#include "start_merged.h"

void merged::always_process_19() 
{
	q = q.read() + 1;
	w = w.read() + 1;
}
