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
#include "lumo_types.h"
#include "lumo_signal.h"
#include "lumo_nets.h"

SC_MODULE(top) 
{
	//Internal Signals...
	lumo_uint<8 * 4> 	s;
	lumo_signal<bool, SC_MANY_WRITERS>	r;
	sc_signal<bool>	z;

	//Processes Declaration...
	void assign_process_z_6();
	lumo_inertial<1> assign_process_z_6_due;
	void initial_process_7();

	//Constructor Declaration...
	SC_CTOR(top)
	{
		SC_METHOD(assign_process_z_6);
		sensitive << r << assign_process_z_6_due.event();

		SC_THREAD(initial_process_7);
	}
};

#endif
