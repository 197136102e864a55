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
#error instance u_ord overrides parameters of a module that -p generates without template parameters
#error instance u_named overrides parameters of a module that -p generates without template parameters
	alu	u_def;
#error instance u_dp overrides parameters of a module that -p generates without template parameters
	inv	i0;
	SC_AND2_IMP(g0,n,clk,f);
	regs	regs_29;
#error instance q0 overrides parameters of a module that -p generates without template parameters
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
		u_def("U_DEF") ,
		i0("I0") ,
		regs_29("REGS_29") ,
		dz("DZ")
	{
		r0(clk,a,y);

		u_def.a(a);
		u_def.b(u_def_b_open);
		u_def.y(y);
		u_def.op(u_def_op_open);
		u_def.flag(u_def_flag_open);

		i0(n,clk);

		SC_AND2_DEC(g0,n,clk,f);

		regs_29(clk,a,regs_29_q_bind);

		dz(z);

		SC_METHOD(signal_handler);
		sensitive << regs_29_q_bind;
	}
};

#endif
