/******************************************************************
	selects_selects.h
	This file is generated from selects.v by LUMO
	Do not edit: translate the Verilog source again instead.
*******************************************************************/

#ifndef _SELECTS_SELECTS_H
#define _SELECTS_SELECTS_H

#include "systemc.h"
#include "lumo_signal.h"
#include "lumo_expr.h"

SC_MODULE(selects) 
{
	//Interface Ports...
	sc_in<bool>	clk;
	sc_in<sc_uint<3> >	i;
	sc_in<sc_uint<8> >	a;
	sc_in<sc_uint<4> >	b;
	sc_in<bool>	d;
	sc_out<sc_uint<8> >	q;
	sc_out<sc_uint<4> >	p;

	//Internal Signals...
	lumo_signal<sc_uint<8>, SC_MANY_WRITERS>	up;
	lumo_signal<sc_uint<8>, SC_MANY_WRITERS>	off;
	lumo_signal<sc_uint<8>, SC_MANY_WRITERS>	mem[8];
	sc_signal<sc_uint<4> >	r1;
	sc_signal<sc_uint<4> >	r2;
	sc_signal<sc_uint<4> >	r3;
	sc_signal<sc_uint<4> >	r4;
	sc_signal<sc_uint<4> >	r5;
	sc_signal<bool>	r6;
	sc_signal<sc_uint<8> >	r7;
	sc_signal<bool>	r8;
	lumo_shared_signal<int>	n;
	sc_signal<bool>	r9;

	//Processes Declaration...
	void assign_process_r1_15();
	void assign_process_r2_16();
	void assign_process_r3_17();
	void assign_process_r4_18();
	void assign_process_r5_19();
	void assign_process_r6_20();
	void assign_process_r7_21();
	void assign_process_r8_22();
	void assign_process_r9_24();
	void assign_process_p_26();
	void always_process_28();
	void always_process_38();

	//Constructor Declaration...
	SC_CTOR(selects)
	{
		SC_METHOD(assign_process_r1_15);
		sensitive << a;

		SC_METHOD(assign_process_r2_16);
		sensitive << up;

		SC_METHOD(assign_process_r3_17);
		sensitive << off;

		SC_METHOD(assign_process_r4_18);
		sensitive << a << i;

		SC_METHOD(assign_process_r5_19);
		sensitive << up << i;

		SC_METHOD(assign_process_r6_20);
		sensitive << a << i << off;

		SC_METHOD(assign_process_r7_21);
		sensitive << mem << i;

		SC_METHOD(assign_process_r8_22);
		sensitive << mem[1] << i;

		SC_METHOD(assign_process_r9_24);
		sensitive << n;

		SC_METHOD(assign_process_p_26);
		sensitive << a << b;

		SC_METHOD(always_process_28);
		sensitive << clk.pos();
		dont_initialize();

		SC_METHOD(always_process_38);
		sensitive << a << mem[2];
	}
};

#endif
