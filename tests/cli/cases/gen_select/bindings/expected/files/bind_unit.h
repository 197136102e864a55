/******************************************************************
	bind_unit.h
	This file is generated from bind.v by LUMO
	Do not edit: translate the Verilog source again instead.
*******************************************************************/

#ifndef _BIND_UNIT_H
#define _BIND_UNIT_H

#include "systemc.h"

SC_MODULE(unit) 
{
	//Interface Ports...
	sc_in<sc_uint<8> >	a;
	sc_in<sc_uint<4> >	b;
	sc_in<bool>	c;
	sc_in<sc_uint<32> >	n;
	sc_out<sc_uint<8> >	y;
	sc_out<bool>	q;

	//Processes Declaration...
	void assign_process_y_5();
	void assign_process_q_6();

	//Constructor Declaration...
	SC_CTOR(unit)
	{
		SC_METHOD(assign_process_y_5);
		sensitive << a << b << n;

		SC_METHOD(assign_process_q_6);
		sensitive << c;
	}
};

#endif
