/******************************************************************
	delays_pico.h
	This file is generated from delays.v by LUMO
	Do not edit: translate the Verilog source again instead.
*******************************************************************/

#ifndef _DELAYS_PICO_H
#define _DELAYS_PICO_H

#include "systemc.h"
#include "lumo_print.h"

SC_MODULE(pico) 
{
	//Processes Declaration...
	void initial_process_17();

	//Constructor Declaration...
	SC_CTOR(pico)
	{
		SC_THREAD(initial_process_17);
	}
};

#endif
