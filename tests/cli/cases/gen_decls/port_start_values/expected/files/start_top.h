/******************************************************************
	start_top.h
	This file is generated from start.v by LUMO
	Do not edit: translate the Verilog source again instead.
*******************************************************************/

#ifndef _START_TOP_H
#define _START_TOP_H

#include "systemc.h"
#include "lumo_signal.h"
#include "start_ansi.h"
#include "start_body.h"
#include "start_merged.h"

SC_MODULE(top) 
{
	//Internal Signals...
	sc_signal<bool, SC_MANY_WRITERS>	clk;
	lumo_signal<sc_uint<4>, SC_MANY_WRITERS>	q1;
	lumo_signal<sc_uint<32>, SC_MANY_WRITERS>	n1;
	lumo_signal<bool, SC_MANY_WRITERS>	s1;
	lumo_signal<sc_uint<8>, SC_MANY_WRITERS>	q2;
	lumo_signal<sc_uint<8>, SC_MANY_WRITERS>	k2;
	lumo_signal<sc_uint<3>, SC_MANY_WRITERS>	q3;
	lumo_signal<sc_int<6>, SC_MANY_WRITERS>	w3;

	//Instantiated Modules Object Declaration...
	ansi	a;
	body	b;
	merged	c;

	//Local Temporary Signals...
	lumo_signal<int, SC_MANY_WRITERS> a_n_bind;

	//Signal Handler...
	void signal_handler() 
	{
		n1 = sc_uint<32>((sc_dt::int64)(a_n_bind.read()));
		lumo_commit(n1);
	}

	//Constructor Declaration...
	SC_CTOR(top) :
		clk("clk", 0) ,
		a("A") ,
		b("B") ,
		c("C")
	{
		a.clk(clk);
		a.q(q1);
		a.n(a_n_bind);
		a.s(s1);

		b(clk,q2,k2);

		c(clk,q3,w3);

		SC_METHOD(signal_handler);
		sensitive << a_n_bind;
	}
};

#endif
