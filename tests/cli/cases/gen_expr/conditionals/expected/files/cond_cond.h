/******************************************************************
	cond_cond.h
	This file is generated from cond.v by LUMO
	Do not edit: translate the Verilog source again instead.
*******************************************************************/

#ifndef _COND_COND_H
#define _COND_COND_H

#include "systemc.h"

SC_MODULE(cond) 
{
	//Interface Ports...
	sc_in<bool>	s;
	sc_in<bool>	r;
	sc_in<sc_uint<8> >	a;
	sc_in<sc_uint<8> >	b;
	sc_in<sc_uint<4> >	n;
	sc_out<sc_uint<8> >	x;
	sc_out<sc_uint<8> >	y;
	sc_out<sc_uint<9> >	v;
	sc_inout_rv<8>	bus;
	sc_out_resolved	q;

	//Internal Signals...
	sc_signal<sc_uint<8> >	same;
	sc_signal<sc_uint<8> >	mixed;
	sc_signal<sc_uint<8> >	literal;
	sc_signal<sc_uint<8> >	driven;

	//Processes Declaration...
	void assign_process_driven_16();
	void assign_process_x_18();
	void assign_process_y_19();
	void assign_process_v_20();
	void assign_process_same_21();
	void assign_process_mixed_22();
	void assign_process_literal_23();
	void assign_process_bus_24();
	void assign_process_q_25();

	//Constructor Declaration...
	SC_CTOR(cond)
	{
		SC_METHOD(assign_process_driven_16);
		sensitive << s << a << n;

		SC_METHOD(assign_process_x_18);
		sensitive << s << a << b;

		SC_METHOD(assign_process_y_19);
		sensitive << s << r << a << b;

		SC_METHOD(assign_process_v_20);
		sensitive << s << a << b;

		SC_METHOD(assign_process_same_21);
		sensitive << s << a << b;

		SC_METHOD(assign_process_mixed_22);
		sensitive << s << a << n;

		SC_METHOD(assign_process_literal_23);
		sensitive << s << a << b;

		SC_METHOD(assign_process_bus_24);
		sensitive << s << a;

		SC_METHOD(assign_process_q_25);
		sensitive << r << s;
	}
};

#endif
