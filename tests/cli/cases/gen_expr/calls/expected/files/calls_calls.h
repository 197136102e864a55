/******************************************************************
	calls_calls.h
	This file is generated from calls.v by LUMO
	Do not edit: translate the Verilog source again instead.
*******************************************************************/

#ifndef _CALLS_CALLS_H
#define _CALLS_CALLS_H

#include "systemc.h"

SC_MODULE(calls) 
{
	//Interface Ports...
	sc_in<sc_uint<8> >	a;
	sc_in<sc_uint<8> >	b;
	sc_out<sc_uint<9> >	y;
	sc_out<sc_uint<64> >	t;
	sc_out<sc_uint<32> >	r;
	sc_out<sc_uint<16> >	u;
	sc_out<sc_int<16> >	s;
	sc_out<sc_uint<32> >	e;

	//Internal Signals...
	int	seed;

	//Processes Declaration...
	void assign_process_y_21();
	void assign_process_t_22();
	void assign_process_r_23();
	void assign_process_u_24();
	void assign_process_s_25();
	void assign_process_e_26();

	//Tasks & Functions Declaration...
	sc_uint<9> sum(sc_uint<9> x, bool c);

	//Constructor Declaration...
	SC_CTOR(calls)
	{
		SC_METHOD(assign_process_y_21);
		sensitive << a << b;

		SC_METHOD(assign_process_t_22);

		SC_METHOD(assign_process_r_23);

		SC_METHOD(assign_process_u_24);
		sensitive << a << b;

		SC_METHOD(assign_process_s_25);
		sensitive << a;

		SC_METHOD(assign_process_e_26);
		sensitive << a;
	}
};

#endif
