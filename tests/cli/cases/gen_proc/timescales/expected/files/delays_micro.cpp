/******************************************************************
	delays_micro.cpp
	This file is generated from delays.v by LUMO
	Do not edit: translate the Verilog source again instead.
*******************************************************************/

#include "delays_micro.h"

void micro::initial_process_13() 
{
	wait(5*100,SC_US);
	lumo_println("us");
}
