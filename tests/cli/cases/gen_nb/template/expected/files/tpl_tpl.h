/******************************************************************
	tpl_tpl.h
	This file is generated from tpl.v by LUMO
	Do not edit: translate the Verilog source again instead.
*******************************************************************/

#ifndef _TPL_TPL_H
#define _TPL_TPL_H

#include "systemc.h"
#include "lumo_types.h"
#include "lumo_signal.h"

template<int W = 4>
SC_MODULE(tpl) 
{
	//Interface Ports...
	sc_in<bool>	clk;
	sc_in<lumo_uint<W> >	d;
	sc_out<lumo_uint<W> >	q;

	//Internal Signals...
	lumo_signal<lumo_uint<W>, SC_MANY_WRITERS>	p;

	//Processes Declaration...

	//Nonblocking Processes Declaration...
	void nonblocking_process_p_9();
	void nonblocking_process_q_10();

	//Constructor Declaration...
	SC_CTOR(tpl)
	{
		SC_METHOD(nonblocking_process_p_9);
		sensitive << clk.pos();
		dont_initialize();

		SC_METHOD(nonblocking_process_q_10);
		sensitive << clk.pos();
		dont_initialize();
	}
};

template<int W>
void tpl<W>::nonblocking_process_p_9() 
{
	p = d.read();
}

template<int W>
void tpl<W>::nonblocking_process_q_10() 
{
	q = p.read();
}

#endif
