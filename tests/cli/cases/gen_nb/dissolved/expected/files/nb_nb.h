/******************************************************************
	nb_nb.h
	This file is generated from nb.v by LUMO
	Do not edit: translate the Verilog source again instead.
*******************************************************************/

#ifndef _NB_NB_H
#define _NB_NB_H

#include "systemc.h"
#include "lumo_sched.h"
#include "lumo_signal.h"

SC_MODULE(nb) 
{
	//Interface Ports...
	sc_in<bool>	clk;
	sc_in<bool>	rst;
	sc_in<sc_uint<8> >	d;
	sc_out<sc_uint<8> >	q;

	//Internal Signals...
	lumo_shared_signal<sc_uint<8> >	r;
	lumo_shared_signal<sc_uint<8> >	s;
	lumo_shared_signal<sc_uint<8> >	u;
	lumo_shared_signal<sc_uint<8> >	v;
	lumo_shared_signal<sc_uint<8> >	w;
	lumo_signal<sc_uint<8>, SC_MANY_WRITERS>	x;
	lumo_signal<sc_uint<8>, SC_MANY_WRITERS>	y;
	lumo_signal<sc_uint<4>, SC_MANY_WRITERS>	hi;
	lumo_signal<sc_uint<4>, SC_MANY_WRITERS>	lo;
	sc_event	go;

	//Processes Declaration...
	void always_process_18();

	//Nonblocking Processes Declaration...
	void nonblocking_process_q_14();
	void nonblocking_process_r_15();
	void nonblocking_process_v_23();
	void nonblocking_process_w_25();
	void nonblocking_process_x_29();
	void nonblocking_process_y_30();
	void nonblocking_process_hi_lo_33();
	void nonblocking_process_s_34();
	void nonblocking_process_u_36();
	void nonblocking_process_r_38();
	void nonblocking_process_v_39();
	void nonblocking_process_w_40();

	//Constructor Declaration...
	SC_CTOR(nb)
	{
		SC_METHOD(always_process_18);
		sensitive << clk.pos();
		dont_initialize();

		SC_METHOD(nonblocking_process_q_14);
		sensitive << clk.pos() << rst.neg();
		dont_initialize();

		SC_METHOD(nonblocking_process_r_15);
		sensitive << clk.pos() << rst.neg();
		dont_initialize();

		SC_THREAD(nonblocking_process_v_23);
		sensitive << clk.neg();
		dont_initialize();

		SC_THREAD(nonblocking_process_w_25);
		sensitive << clk.pos();
		dont_initialize();

		SC_METHOD(nonblocking_process_x_29);
		sensitive << d << r;

		SC_METHOD(nonblocking_process_y_30);

		SC_METHOD(nonblocking_process_hi_lo_33);
		sensitive << d << r;

		SC_METHOD(nonblocking_process_s_34);
		sensitive << d << r;

		SC_METHOD(nonblocking_process_u_36);
		sensitive << go;
		dont_initialize();

		SC_METHOD(nonblocking_process_r_38);

		SC_METHOD(nonblocking_process_v_39);

		SC_THREAD(nonblocking_process_w_40);
	}
};

#endif
