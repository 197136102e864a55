/******************************************************************
	ports_sub.h
	This file is generated from ports.v by LUMO
	Do not edit: translate the Verilog source again instead.
*******************************************************************/

#ifndef _PORTS_SUB_H
#define _PORTS_SUB_H

#include "systemc.h"
#include "lumo_types.h"
#include "lumo_signal.h"
#include "lumo_expr.h"

template<int W = 2>
SC_MODULE(sub) 
{
	//Interface Ports...
	sc_in<lumo_uint<1 + W> >	a;
	sc_out<sc_uint<3> >	y;
	sc_in<sc_uint<2> >	bus_port;
	sc_in<bool>&	k = clk;
	sc_out<bool>&	o = w;
	sc_out<sc_uint<2> >&	w_port = p;

	//Internal Signals...
	sc_inout<bool>	b;
	sc_in<bool>	clk;
	sc_inout<lumo_uint<W> >	c;
	sc_inout<sc_uint<4> >	bus;
	sc_out<sc_uint<2> >	p;
	sc_out<sc_uint<3> >	q;
	sc_out<bool>	w;

	//Processes Declaration...
	void assign_process_q_8();
	void assign_process_w_8();
	void always_process_9();
	void always_process_10();

	//Local Temporary Signals...
	sc_signal<bool> b_port_exp;
	sc_signal<lumo_uint<W> > c_port_exp;
	sc_signal<sc_uint<4> > bus_port_exp;
	sc_signal<sc_uint<3> > q_port_exp;

	//Signal Handler...
	void signal_handler() 
	{
		c = lumo_uint<W>(lumo_uint<1 + W>(a.read()).range(W - 1, 0));
		b = bool(lumo_uint<1 + W>(a.read())[W]);
		y = lumo_cat<2, 1>(p.read(), q.read()[1]);
		sc_uint<4> bus_tmp(bus.read());
		bus_tmp.range(3,2) = sc_uint<2>(sc_uint<2>(bus_port.read()).range(1, 0));
		bus = bus_tmp;
	}

	//Constructor Declaration...
	SC_CTOR(sub)
	{
		b(b_port_exp);
		c(c_port_exp);
		bus(bus_port_exp);
		q(q_port_exp);

		SC_METHOD(assign_process_q_8);
		sensitive << c;

		SC_METHOD(assign_process_w_8);
		sensitive << bus;

		SC_METHOD(always_process_9);
		sensitive << clk.pos();
		dont_initialize();

		SC_METHOD(always_process_10);
		sensitive << clk.neg();
		dont_initialize();

		SC_METHOD(signal_handler);
		sensitive << a << p << q << bus_port;
	}
};

template<int W>
void sub<W>::assign_process_q_8() 
{
	q = sc_uint<3>(c.read());
}

template<int W>
void sub<W>::assign_process_w_8() 
{
	w = bus.read()[3];
}

template<int W>
void sub<W>::always_process_9() 
{
	p = lumo_cat<1, 1>(b.read(), lumo_bit(c.read(), 0, W));
}

template<int W>
void sub<W>::always_process_10() 
{
	sc_uint<2> p_tmp(p.read());
	p_tmp[0] = 0;
	lumo_write_part(p, p_tmp, 0, 0);
}

#endif
