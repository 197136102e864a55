/******************************************************************
	a_a.h
	This file is generated from a.v by LUMO
	Do not edit: translate the Verilog source again instead.
*******************************************************************/

#ifndef _A_A_H
#define _A_A_H

#include "systemc.h"
#include "lumo_types.h"
#include "lumo_signal.h"

SC_MODULE(a) 
{
	//Interface Ports...
	sc_in<bool>	clk;
	sc_in<lumo_uint<4> >	d;
	sc_out<lumo_uint<4> >	q;

	//Processes Declaration...
	void always_process_12();

	//Constructor Declaration...
	SC_CTOR(a)
	{
		SC_METHOD(always_process_12);
		sensitive << d;
	}
};

#endif
