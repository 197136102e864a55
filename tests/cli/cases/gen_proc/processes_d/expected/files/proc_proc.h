/******************************************************************
	proc_proc.h
	This file is generated from proc.v by LUMO
	Do not edit: translate the Verilog source again instead.
*******************************************************************/

#ifndef _PROC_PROC_H
#define _PROC_PROC_H

#include "systemc.h"
#include "lumo_print.h"
#include "lumo_signal.h"

SC_MODULE(proc) 
{
	//Interface Ports...
	sc_in<bool>	clk;
	sc_in<bool>	rst;
	sc_in<sc_uint<8> >	d;
	sc_out<sc_uint<8> >	q;
	sc_in<sc_uint<4> >	bus;

	//Internal Signals...
	lumo_shared_signal<sc_uint<8> >	r;
	sc_uint<8> 	s;
	lumo_shared_signal<bool>	flag;
	sc_event	go;

	//Processes Declaration...
	void always_process_13();
	void always_process_14();
	void always_process_15();
	void always_process_16();
	void always_process_17();
	void always_process_18();
	void always_process_22();
	void always_process_23();
	void initial_process_24();
	void initial_process_32();

	//Local Temporary Signals...
	sc_signal<bool> edg_bus_tmp_0;
	sc_signal<bool> edg_bus_tmp_2;

	//Signal Handler...
	void signal_handler() 
	{
		edg_bus_tmp_0 = ((bus.read()) & 1) != 0;
		edg_bus_tmp_2 = bus.read()[2];
	}

	//Constructor Declaration...
	SC_CTOR(proc)
	{
		SC_METHOD(always_process_13);
		sensitive << clk.pos() << rst.neg();
		dont_initialize();

		SC_METHOD(always_process_14);
		sensitive << d << flag;

		SC_METHOD(always_process_15);
		sensitive << r;

		SC_METHOD(always_process_16);
		sensitive << edg_bus_tmp_2.posedge_event() << edg_bus_tmp_0.posedge_event();
		dont_initialize();

		SC_METHOD(always_process_17);

		SC_METHOD(always_process_18);
		sensitive << clk.pos();
		dont_initialize();

		SC_METHOD(always_process_22);
		sensitive << clk.pos();
		dont_initialize();

		SC_METHOD(always_process_23);
		sensitive << clk.neg();
		dont_initialize();

		SC_METHOD(initial_process_24);

		SC_METHOD(initial_process_32);

		SC_METHOD(signal_handler);
		sensitive << bus;
	}
};

#endif
