/******************************************************************
	assigns_assigns.h
	This file is generated from assigns.v by LUMO
	Do not edit: translate the Verilog source again instead.
*******************************************************************/

#ifndef _ASSIGNS_ASSIGNS_H
#define _ASSIGNS_ASSIGNS_H

#include "systemc.h"
#include "lumo_nets.h"

SC_MODULE(assigns) 
{
	//Interface Ports...
	sc_in<sc_uint<4> >	a;
	sc_in<sc_uint<4> >	b;
	sc_in<sc_uint<4> >	c;
	sc_out<sc_uint<4> >	y;
	sc_out<sc_uint<4> >	w;
	sc_out<sc_uint<4> >	o;
	sc_out<sc_uint<4> >	d;
	sc_out<sc_uint<4> >	k;

	//Internal Signals...
	sc_signal<sc_uint<8> >	v;
	sc_signal<sc_uint<4> >	late;
	sc_signal_rv<4>	twice;
	sc_signal<sc_uint<4> >	n;
	sc_signal<sc_uint<4> >	m;
	sc_signal<sc_uint<4> >	one;

	//Processes Declaration...
	void assign_process_n_20();
	void assign_process_m_21();
	lumo_inertial<4> assign_process_m_21_due;
	void assign_process_one_22();
	void assign_process_y_24();
	void assign_process_d_25();
	lumo_inertial<4> assign_process_d_25_due;
	void assign_process_late_26();
	lumo_inertial<4> assign_process_late_26_due;
	void assign_process_k_27();
	lumo_inertial<4> assign_process_k_27_due;
	void assign_process_complex_v_28();
	void assign_process_w_30();
	void assign_process_w_33();
	lumo_inertial<4> assign_process_w_33_due;
	void assign_process_o_34();
	void assign_process_twice_36();
	void assign_process_twice_37();

	//Local Temporary Signals...
	sc_signal<sc_uint<4> > w_driver_0;
	sc_signal<sc_uint<4> > w_driver_1;

	//Signal Handler...
	void signal_handler() 
	{
		w = w_driver_0.read() & w_driver_1.read();
	}

	//Constructor Declaration...
	SC_CTOR(assigns)
	{
		SC_METHOD(assign_process_n_20);
		sensitive << a << b;

		SC_METHOD(assign_process_m_21);
		sensitive << a << b << assign_process_m_21_due.event();

		SC_METHOD(assign_process_one_22);

		SC_METHOD(assign_process_y_24);
		sensitive << a << b;

		SC_METHOD(assign_process_d_25);
		sensitive << a << b << assign_process_d_25_due.event();

		SC_METHOD(assign_process_late_26);
		sensitive << a << assign_process_late_26_due.event();

		SC_METHOD(assign_process_k_27);
		sensitive << late << assign_process_k_27_due.event();

		SC_METHOD(assign_process_complex_v_28);
		sensitive << a << b;

		SC_METHOD(assign_process_w_30);
		sensitive << a << b << c;

		SC_METHOD(assign_process_w_33);
		sensitive << a << assign_process_w_33_due.event();

		SC_METHOD(assign_process_o_34);
		sensitive << a << b << c;

		SC_METHOD(assign_process_twice_36);
		sensitive << a;

		SC_METHOD(assign_process_twice_37);
		sensitive << b;

		SC_METHOD(signal_handler);
		sensitive << w_driver_0 << w_driver_1;
	}
};

#endif
