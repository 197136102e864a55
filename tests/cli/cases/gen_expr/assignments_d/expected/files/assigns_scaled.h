/******************************************************************
	assigns_scaled.h
	This file is generated from assigns.v by LUMO
	Do not edit: translate the Verilog source again instead.
*******************************************************************/

#ifndef _ASSIGNS_SCALED_H
#define _ASSIGNS_SCALED_H

#include "systemc.h"
#include "lumo_types.h"
#include "lumo_expr.h"

template<int W = 8>
SC_MODULE(scaled) 
{
	//Interface Ports...
	sc_in<lumo_uint<W> >	a;
	sc_out<lumo_uint<W> >	y;

	//Internal Signals...
	sc_signal<lumo_uint<W> >	n;

	//Processes Declaration...
	void assign_process_n_41();
	void assign_process_y_42();

	//Constructor Declaration...
	SC_CTOR(scaled)
	{
		SC_METHOD(assign_process_n_41);
		sensitive << a;

		SC_METHOD(assign_process_y_42);
		sensitive << n << a;
	}
};

template<int W>
void scaled<W>::assign_process_n_41() 
{
	n = a.read() + lumo_uint<(W > 32 ? W : 32)>(1);
}

template<int W>
void scaled<W>::assign_process_y_42() 
{
	y = n.read() + (a.read() >> 1);
}

#endif
