/******************************************************************
	delays_micro.h
	This file is generated from delays.v by LUMO
	Do not edit: translate the Verilog source again instead.
*******************************************************************/

#ifndef _DELAYS_MICRO_H
#define _DELAYS_MICRO_H

#include "systemc.h"
#include "lumo_print.h"

SC_MODULE(micro) 
{
	//Processes Declaration...
	void initial_process_13();

	//Constructor Declaration...
	SC_CTOR(micro)
	{
		SC_THREAD(initial_process_13);
	}
};

#endif
