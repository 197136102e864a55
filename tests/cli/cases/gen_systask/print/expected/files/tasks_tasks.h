/******************************************************************
	tasks_tasks.h
	This file is generated from tasks.v by LUMO
	Do not edit: translate the Verilog source again instead.
*******************************************************************/

#ifndef _TASKS_TASKS_H
#define _TASKS_TASKS_H

#include "systemc.h"
#include "lumo_print.h"
#include "lumo_sched.h"
#include "lumo_readmem.h"

SC_MODULE(tasks) 
{
	//Internal Signals...
	sc_signal<sc_uint<8>, SC_MANY_WRITERS>	a;
	sc_signal<sc_int<4>, SC_MANY_WRITERS>	b;
	int	n;
	sc_uint<8> 	rom[16];

	//Processes Declaration...
	void initial_process_9();

	//Monitor Processes Declaration...
	void monitor_process_8();
	void monitor_process_18();

	//Constructor Declaration...
	SC_CTOR(tasks)
	{
		SC_THREAD(initial_process_9);

		SC_METHOD(monitor_process_8);
		sensitive << a << b;
		lumo_monitor_on(this, "monitor_process_8");

		SC_METHOD(monitor_process_18);
		sensitive << a;
		dont_initialize();
	}
};

#endif
