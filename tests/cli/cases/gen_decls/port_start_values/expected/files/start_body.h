/******************************************************************
	start_body.h
	This file is generated from start.v by LUMO
	Do not edit: translate the Verilog source again instead.
*******************************************************************/

#ifndef _START_BODY_H
#define _START_BODY_H

#include "systemc.h"

SC_MODULE(body) 
{
	//Interface Ports...
	sc_in<bool>	clk;
	sc_out<sc_uint<8> >	q;
	sc_out<sc_uint<8> >	k;

	//Processes Declaration...
	void always_process_9();

	//Constructor Declaration...
	SC_CTOR(body)
	{
		q.initialize(0xa0);

		SC_METHOD(always_process_9);
		sensitive << clk.pos();
		dont_initialize();
	}
};

#endif
