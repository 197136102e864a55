/******************************************************************
	top_top.h
	This file is generated from top.v by LUMO
	Do not edit: translate the Verilog source again instead.
*******************************************************************/

#ifndef _TOP_TOP_H
#define _TOP_TOP_H

#include "systemc.h"
#include "top_regs.h"
#include "alu_alu.h"
#include "top_inv.h"
#include "top_fifo.h"
#include "top_drive_z.h"
#include "lumo_gate.h"

SC_MODULE(top) 
{
	//Interface Ports...
	sc_in<bool>	clk;
	sc_in<sc_uint<8> >	a;
	sc_in<sc_uint<8> >	b;
	sc_in<sc_uint<2> >	op;
	sc_out<sc_uint<8> >	y;
	sc_out<bool>	f;
	sc_out<bool>	n;
	sc_out<sc_uint<4> >	narrow;

	//Internal Signals...
	sc_signal_resolved	z;

	//Instantiated Modules Object Declaration...
	regs	r0;
	alu<(8),(2),(7)>	u_ord;
	alu<(8),(3)>	u_named;
	alu<>	u_def;
	alu<(8)>	u_dp;
	inv	i0;
	SC_AND2_IMP(g0,n,clk,f);
	regs	regs_29;
	fifo<(8),((8) * 2),(2)>	q0;
	drive_z	dz;

	//Local Temporary Signals...
	sc_signal<lumo_uint<(8)> > u_def_b_open;
	sc_signal<sc_uint<2> > u_def_op_open;
	sc_signal<bool> u_def_flag_open;
	sc_signal<sc_uint<8> > regs_29_q_bind;

	//Signal Handler...
	void signal_handler() 
	{
		narrow = sc_uint<4>((sc_dt::uint64)(regs_29_q_bind.read()));
	}

	//Constructor Declaration...
	SC_CTOR(top) :
		r0("R0") ,
		u_ord("U_ORD") ,
		u_named("U_NAMED") ,
		u_def("U_DEF") ,
		u_dp("U_DP") ,
		i0("I0") ,
		regs_29("REGS_29") ,
		q0("Q0") ,
		dz("DZ")
	{
		r0(clk,a,y);

		u_ord(a,b,op,y,f);

		u_named.a(a);
		u_named.b(b);
		u_named.op(op);
		u_named.y(y);
		u_named.flag(f);

		u_def.a(a);
		u_def.b(u_def_b_open);
		u_def.y(y);
		u_def.op(u_def_op_open);
		u_def.flag(u_def_flag_open);

		u_dp(a,b,op,y,f);

		i0(n,clk);

		SC_AND2_DEC(g0,n,clk,f);

		regs_29(clk,a,regs_29_q_bind);

		q0(a);

		dz(z);

		SC_METHOD(signal_handler);
		sensitive << regs_29_q_bind;
	}
};

#endif
