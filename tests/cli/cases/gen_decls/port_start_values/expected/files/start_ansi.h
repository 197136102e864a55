/******************************************************************
	start_ansi.h
	This file is generated from start.v by LUMO
	Do not edit: translate the Verilog source again instead.
*******************************************************************/

#ifndef _START_ANSI_H
#define _START_ANSI_H

#include "systemc.h"

SC_MODULE(ansi) 
{
	//Interface Ports...
	sc_in<bool>	clk;
	sc_out<sc_uint<4> >	q;
	sc_out<int>	n;
	sc_out<bool>	s;

	//Processes Declaration...
	void always_process_3();

	//Constructor Declaration...
	SC_CTOR(ansi)
	{
		q.initialize(5);
		n.initialize(-3);
		s.initialize(1);

		SC_METHOD(always_process_3);
		sensitive << clk.pos();
		dont_initialize();
	}
};

#endif
