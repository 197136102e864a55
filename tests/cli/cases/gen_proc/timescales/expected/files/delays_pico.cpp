/******************************************************************
	delays_pico.cpp
	This file is generated from delays.v by LUMO
	Do not edit: translate the Verilog source again instead.
*******************************************************************/

#include "delays_pico.h"

void pico::initial_process_17() 
{
	wait(5,SC_PS);
	lumo_println("ps");
}
