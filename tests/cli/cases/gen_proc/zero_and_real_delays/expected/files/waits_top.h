/******************************************************************
	waits_top.h
	This file is generated from waits.v by LUMO
	Do not edit: translate the Verilog source again instead.
*******************************************************************/

#ifndef _WAITS_TOP_H
#define _WAITS_TOP_H

#include "systemc.h"
#include "lumo_sched.h"
#include "lumo_print.h"

SC_MODULE(top) 
{
	//Internal Signals...
	std::string	s;
	bool	r;

	//Processes Declaration...
	void initial_process_5();

	//Constructor Declaration...
	SC_CTOR(top)
	{
		SC_THREAD(initial_process_5);
	}
};

#endif
