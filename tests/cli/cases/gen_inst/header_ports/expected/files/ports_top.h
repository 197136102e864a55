/******************************************************************
	ports_top.h
	This file is generated from ports.v by LUMO
	Do not edit: translate the Verilog source again instead.
*******************************************************************/

#ifndef _PORTS_TOP_H
#define _PORTS_TOP_H

#include "systemc.h"
#include "lumo_signal.h"
#include "ports_sub.h"
#include "lumo_expr.h"

SC_MODULE(top) 
{
	//Interface Ports...
	sc_in<sc_uint<4> >	in;
	sc_out<sc_uint<2> >	out;
	sc_in<bool>&	clock_v = ck;

	//Internal Signals...
	sc_inout<sc_uint<3> >	i;
	sc_inout<bool>	j;
	sc_in<bool>	ck;
	sc_out_rv<4>	o;
	sc_signal<sc_uint<3> >	y;
	sc_signal<bool>	w1;
	lumo_shared_signal<sc_uint<2> >	w2;

	//Processes Declaration...
	void assign_process_o_20();

	//Instantiated Modules Object Declaration...
	sub<>	u;
	sub<(3)>	v;

	//Local Temporary Signals...
	sc_lv<4> o_driver_20{sc_lv<4>(SC_LOGIC_Z)};
	sc_lv<4> o_driver_bound{sc_lv<4>(SC_LOGIC_Z)};
	sc_signal<sc_uint<3> > i_port_exp;
	sc_signal<bool> j_port_exp;
	sc_signal_rv<4> o_port_exp;
	sc_signal<sc_uint<2> > jj_concat;
	sc_signal<lumo_uint<1 + (3)> > ij_concat;
	sc_signal<sc_uint<3> > o_3_1;
	sc_signal<sc_uint<2> > v_bus_port_open;
	sc_signal<bool> v_o_open;
	lumo_shared_signal<sc_uint<2> > v_w_port_open;

	//Signal Handler...
	void signal_handler() 
	{
		jj_concat = lumo_cat<1, 1>(j.read(), j.read());
		ij_concat = lumo_cat<3, 1>(i.read(), j.read());
		sc_lv<4>& o_tmp = o_driver_bound;
		o_tmp.range(3,1) = o_3_1.read();
		o = o_tmp;
		j = bool(sc_uint<4>(in.read())[0]);
		i = sc_uint<3>(sc_uint<4>(in.read()).range(3, 1));
		out = o.read().range(1,0).to_uint();
	}

	//Constructor Declaration...
	SC_CTOR(top) :
		u("U") ,
		v("V")
	{
		i(i_port_exp);
		j(j_port_exp);
		o(o_port_exp);

		u.a(i);
		u.y(y);
		u.bus_port(jj_concat);
		u.k(ck);
		u.o(w1);
		u.w_port(w2);

		v.k(ck);
		v.a(ij_concat);
		v.y(o_3_1);
		v.bus_port(v_bus_port_open);
		v.o(v_o_open);
		v.w_port(v_w_port_open);

		SC_METHOD(assign_process_o_20);
		sensitive << w1 << w2;

		SC_METHOD(signal_handler);
		sensitive << j << i << o_3_1 << in << o;
	}
};

#endif
