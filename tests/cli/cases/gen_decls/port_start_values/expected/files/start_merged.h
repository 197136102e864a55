/******************************************************************
	start_merged.h
	This file is generated from start.v by LUMO
	Do not edit: translate the Verilog source again instead.
*******************************************************************/

#ifndef _START_MERGED_H
#define _START_MERGED_H

#include "systemc.h"

SC_MODULE(merged) 
{
	//Interface Ports...
	sc_in<bool>	clk;
	sc_out<sc_uint<3> >	q;
	sc_out<sc_int<6> >	w;

	//Processes Declaration...
	void always_process_19();

	//Constructor Declaration...
	SC_CTOR(merged)
	{
		q.initialize(6);
		w.initialize(-9);

		SC_METHOD(always_process_19);
		sensitive << clk.pos();
		dont_initialize();
	}
};

#endif
