/******************************************************************
	whole_whole.h
	This file is generated from whole.v by LUMO
	Do not edit: translate the Verilog source again instead.
*******************************************************************/

#ifndef _WHOLE_WHOLE_H
#define _WHOLE_WHOLE_H

#include "systemc.h"
#include "lumo_signal.h"

SC_MODULE(whole) 
{
	//Interface Ports...
	sc_in<bool>	clk;
	sc_in<sc_uint<8> >	d;

	//Internal Signals...
	lumo_shared_signal<sc_uint<8> >	a;
	lumo_shared_signal<sc_uint<8> >	b;
	lumo_shared_signal<sc_uint<8> >	c;

	//Processes Declaration...
	void always_process_7();
	void always_process_11();
	void always_process_12();
	void always_process_16();
	void always_process_20();
	void initial_process_24();
	void initial_process_28();
	void always_process_32();

	//Constructor Declaration...
	SC_CTOR(whole)
	{
		SC_METHOD(always_process_7);
		sensitive << clk.pos();
		dont_initialize();

		SC_THREAD(always_process_11);

		SC_METHOD(always_process_12);
		sensitive << clk.pos();
		dont_initialize();

		SC_METHOD(always_process_16);
		sensitive << clk.pos();
		dont_initialize();

		SC_THREAD(always_process_20);
		sensitive << clk.pos();
		dont_initialize();

		SC_THREAD(initial_process_24);

		SC_METHOD(initial_process_28);

		SC_METHOD(always_process_32);
		sensitive << clk.pos();
		dont_initialize();
	}
};

#endif
