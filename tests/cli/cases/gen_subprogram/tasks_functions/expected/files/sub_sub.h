/******************************************************************
	sub_sub.h
	This file is generated from sub.v by LUMO
	Do not edit: translate the Verilog source again instead.
*******************************************************************/

#ifndef _SUB_SUB_H
#define _SUB_SUB_H

#include "systemc.h"

SC_MODULE(sub) 
{
	//Interface Ports...
	sc_in<bool>	clk;
	sc_in<sc_uint<8> >	a;
	sc_out<sc_uint<8> >	y;

	//Internal Signals...
	sc_uint<8> 	r;
	sc_uint<2> 	c;

	//Variables of Tasks, Functions and Named Blocks...
	int	static_inc_k{};
	bool	static_swap_t{};

	//Processes Declaration...
	void always_process_32();
	void initial_process_33();

	//Tasks & Functions Declaration...
	sc_uint<8> inc(sc_uint<8> v);
	sc_int<4> neg(sc_int<4> v);
	bool parity(sc_uint<8> v);
	int count(sc_uint<8> v);
	void swap(sc_uint<8> x, sc_uint<8> &s, sc_uint<2> &n);
	void tick();

	//Constructor Declaration...
	SC_CTOR(sub)
	{
		SC_METHOD(always_process_32);
		sensitive << clk.pos();
		dont_initialize();

		SC_THREAD(initial_process_33);
	}
};

#endif
