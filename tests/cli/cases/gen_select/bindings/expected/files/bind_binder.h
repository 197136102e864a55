/******************************************************************
	bind_binder.h
	This file is generated from bind.v by LUMO
	Do not edit: translate the Verilog source again instead.
*******************************************************************/

#ifndef _BIND_BINDER_H
#define _BIND_BINDER_H

#include "systemc.h"
#include "bind_unit.h"
#include "lumo_gate.h"
#include "lumo_expr.h"

SC_MODULE(binder) 
{
	//Interface Ports...
	sc_in<sc_uint<8> >	x;
	sc_in<sc_uint<4> >	k;
	sc_in<bool>	s;
	sc_out<sc_uint<8> >	y0;
	sc_out<sc_uint<8> >	parts;
	sc_out<sc_uint<4> >	hi;
	sc_out<sc_uint<4> >	lo;
	sc_out_rv<3>	carry;
	sc_out<sc_uint<2> >	g1;

	//Processes Declaration...
	void assign_process_carry_24();

	//Tasks & Functions Declaration...
	sc_uint<4> twice(sc_uint<4> v);

	//Instantiated Modules Object Declaration...
	unit	u0;
	unit	u1;
	unit	u2;
	unit	u3;
	SC_AND2_IMP(g,g1_0,x_1,ONE_SUPPLY);
	SC_OR2_IMP(h,g1_1,x_2,s);

	//Local Temporary Signals...
	sc_lv<3> carry_driver_24{sc_lv<3>(SC_LOGIC_Z)};
	sc_lv<3> carry_driver_bound{sc_lv<3>(SC_LOGIC_Z)};
	sc_signal<bool> g1_0;
	sc_signal<bool> x_1;
	sc_signal<bool> ONE_SUPPLY{"ONE_SUPPLY", 1};
	sc_signal<bool> g1_1;
	sc_signal<bool> x_2;
	sc_signal<sc_uint<8> > HEX_f0_8_uint8{"HEX_f0_8_uint8", 0xf0};
	sc_signal<sc_uint<4> > DECIMAL_1_4_uint4{"DECIMAL_1_4_uint4", 1};
	sc_signal<sc_uint<32> > DECIMAL_0_32_uint32{"DECIMAL_0_32_uint32", 0};
	sc_signal<bool> carry_1;
	sc_signal<sc_uint<8> > xB_32_1__plus_exp;
	sc_signal<sc_uint<4> > kB_32_1__minus_exp;
	sc_signal<bool> x_0;
	sc_signal<sc_uint<32> > DECIMAL_m5_32_uint32{"DECIMAL_m5_32_uint32", -5};
	sc_signal<bool> carry_2;
	sc_signal<sc_uint<8> > kk_concat;
	sc_signal<sc_uint<4> > twice_call;
	sc_signal<bool> s_un_not_exp;
	sc_signal<sc_uint<32> > DECIMAL_1_32_uint32{"DECIMAL_1_32_uint32", 1};
	sc_signal<sc_uint<8> > hilo_concat;
	sc_signal<bool> u2_q_open;
	sc_signal<sc_uint<8> > if_s_then_x_else_un_exp_;
	sc_signal<sc_uint<4> > x_5_2;
	sc_signal<bool> ZERO_SUPPLY{"ZERO_SUPPLY", 0};
	sc_signal<sc_uint<32> > DECIMAL_256_32_uint32{"DECIMAL_256_32_uint32", 256};
	sc_signal<sc_uint<8> > u3_y_open;
	sc_signal<bool> u3_q_open;

	//Signal Handler...
	void signal_handler() 
	{
		sc_uint<2> g1_tmp(g1.read());
		g1_tmp[0] = g1_0.read();
		g1 = g1_tmp;
		x_1 = x.read()[1];
		ONE_SUPPLY = 1;
		g1_tmp[1] = g1_1.read();
		g1 = g1_tmp;
		x_2 = x.read()[2];
		HEX_f0_8_uint8 = 0xf0;
		DECIMAL_1_4_uint4 = 1;
		DECIMAL_0_32_uint32 = 0;
		sc_lv<3>& carry_tmp = carry_driver_bound;
		carry_tmp[1] = carry_1.read();
		carry = carry_tmp;
		xB_32_1__plus_exp = x.read() + 1;
		kB_32_1__minus_exp = k.read().range(3,0) - 1;
		x_0 = x.read()[0];
		DECIMAL_m5_32_uint32 = -5;
		carry_tmp[2] = carry_2.read();
		carry = carry_tmp;
		kk_concat = lumo_cat<4, 4>(k.read(), k.read());
		twice_call = twice(k.read());
		s_un_not_exp = !(s.read());
		DECIMAL_1_32_uint32 = 1;
		lo = sc_uint<4>(sc_uint<8>(hilo_concat.read()).range(3, 0));
		hi = sc_uint<4>(sc_uint<8>(hilo_concat.read()).range(7, 4));
		if_s_then_x_else_un_exp_ = (s.read() ? sc_uint<8>(x.read()) : sc_uint<8>(~(x.read())));
		x_5_2 = x.read().range(5,2);
		ZERO_SUPPLY = 0;
		DECIMAL_256_32_uint32 = 256;
	}

	//Constructor Declaration...
	SC_CTOR(binder) :
		u0("U0") ,
		u1("U1") ,
		u2("U2") ,
		u3("U3")
	{
		SC_METHOD(assign_process_carry_24);
		sensitive << s;

		u0.a(HEX_f0_8_uint8);
		u0.b(DECIMAL_1_4_uint4);
		u0.c(ONE_SUPPLY);
		u0.n(DECIMAL_0_32_uint32);
		u0.y(y0);
		u0.q(carry_1);

		u1.a(xB_32_1__plus_exp);
		u1.b(kB_32_1__minus_exp);
		u1.c(x_0);
		u1.n(DECIMAL_m5_32_uint32);
		u1.y(parts);
		u1.q(carry_2);

		u2.a(kk_concat);
		u2.b(twice_call);
		u2.c(s_un_not_exp);
		u2.n(DECIMAL_1_32_uint32);
		u2.y(hilo_concat);
		u2.q(u2_q_open);

		u3.a(if_s_then_x_else_un_exp_);
		u3.b(x_5_2);
		u3.c(ZERO_SUPPLY);
		u3.n(DECIMAL_256_32_uint32);
		u3.y(u3_y_open);
		u3.q(u3_q_open);

		SC_AND2_DEC(g,g1_0,x_1,ONE_SUPPLY);

		SC_OR2_DEC(h,g1_1,x_2,s);

		SC_METHOD(signal_handler);
		sensitive << g1_0 << x << g1_1 << carry_1 << k << carry_2 << s << hilo_concat;
	}
};

#endif
