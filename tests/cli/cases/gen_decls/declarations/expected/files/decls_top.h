/******************************************************************
	decls_top.h
	This file is generated from decls.v by LUMO
	Do not edit: translate the Verilog source again instead.
*******************************************************************/

#ifndef _DECLS_TOP_H
#define _DECLS_TOP_H

#include "systemc.h"
#include "lumo_types.h"

template<int W = 4, int OFF = -1, int N = 3, sc_dt::uint64 BIG = 0x123456789aULL, unsigned S = 0x616263>
SC_MODULE(top) 
{
	//Local Parameters Declaration...
	static constexpr double R = 2.5;
	static constexpr sc_dt::uint64 T = 10;
	static constexpr int L = -2;
	static constexpr unsigned M = 0xff;
	static constexpr double LR = 1.5e-3;
	static constexpr sc_dt::uint64 WIDE = 0x800000001ULL;

	//Interface Ports...
	sc_in<bool>	clk;
	sc_in<sc_uint<8> >	d;
	sc_out<sc_uint<8> >	q;
	sc_out<int>	n;
	sc_inout_rv<4>	bus;
	sc_out<sc_dt::uint64>	t;
	sc_in<sc_biguint<100> >	big;
	sc_in<sc_int<12> >	s;
	sc_in<lumo_uint<W> >	sym;

	//Internal Signals...
	sc_uint<4> 	r;
	sc_int<16> 	sr;
	bool	b1;
	sc_uint<8> 	mem[256];
	lumo_uint<W> 	rw;
	lumo_uint<N + 1> 	rn[W + 1];
	sc_biguint<65> 	wide;
	sc_signal<bool>	w;
	sc_signal<sc_uint<8> >	wb;
	sc_signal<sc_bigint<71> >	ws;
	sc_signal_rv<4>	tw;
	sc_signal_resolved	tb;
	sc_signal<sc_uint<4> >	pulled;
	sc_signal<bool>	low;
	sc_signal<bool>	wa;
	sc_signal<sc_uint<2> >	wo;
	sc_signal<bool>	vdd;
	sc_signal<sc_uint<4> >	vdd4;
	sc_signal<sc_biguint<100> >	vdd100;
	sc_signal<sc_uint<4> >	gnd;
	int	i;
	int	j;
	double	x;
	double	rt;
	sc_dt::uint64	tm;
	sc_event	ev;


	//Signal Handler...
	void signal_handler() 
	{
		vdd = 1;
		vdd4 = 0xf;
		vdd100 = -1;
		gnd = 0;
	}

	//Constructor Declaration...
	SC_CTOR(top) :
		pulled("pulled", 0xf) ,
		vdd("vdd", 1) ,
		vdd4("vdd4", 0xf) ,
		vdd100("vdd100", -1)
	{
		r = 5;
		sr = -3;
		b1 = 1;
		j = 7;

		SC_METHOD(signal_handler);
	}
};

#endif
