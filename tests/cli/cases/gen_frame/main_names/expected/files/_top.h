/******************************************************************
	_top.h
	This file is generated from .v by LUMO
	Do not edit: translate the Verilog source again instead.
*******************************************************************/

#ifndef __TOP_H
#define __TOP_H

#include "systemc.h"
#include "_leaf.h"

SC_MODULE(top) 
{
	//Interface Ports...
	sc_in<bool>	esc_in_5b0_5d;
	sc_out<bool>	esc_out_5b1_5d;

	//Internal Signals...
	bool	esc_array_5b0_5d;
	sc_signal<bool>	esc_w_5b2_3a1_5d;

	//Processes Declaration...
	void initial_process_11();

	//Instantiated Modules Object Declaration...
	leaf	u;

	//Local Temporary Signals...
	sc_signal<bool> u_b_open;
	//Constructor Declaration...
	SC_CTOR(top) :
		u("U")
	{
		u(esc_in_5b0_5d,u_b_open,esc_out_5b1_5d);

		SC_METHOD(initial_process_11);
	}
};

#endif
