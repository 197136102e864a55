/******************************************************************
	concat_concat.h
	This file is generated from concat.v by LUMO
	Do not edit: translate the Verilog source again instead.
*******************************************************************/

#ifndef _CONCAT_CONCAT_H
#define _CONCAT_CONCAT_H

#include "systemc.h"
#include "lumo_types.h"
#include "lumo_signal.h"
#include "lumo_expr.h"

template<int W = 8>
SC_MODULE(concat) 
{
	//Interface Ports...
	sc_in<bool>	clk;
	sc_in<lumo_uint<W> >	a;
	sc_in<lumo_uint<W> >	b;
	sc_in<bool>	c;
	sc_out<lumo_uint<W> >	s;
	sc_out<bool>	co;
	sc_out<sc_uint<16> >	swapped;
	sc_out<sc_uint<32> >	wide;
	sc_out<sc_uint<8> >	y;
	sc_out<sc_uint<12> >	z;

	//Internal Signals...
	lumo_signal<sc_uint<4>, SC_MANY_WRITERS>	hi;
	lumo_signal<sc_uint<4>, SC_MANY_WRITERS>	lo;

	//Processes Declaration...
	void assign_process_co_s_17();
	void assign_process_swapped_18();
	void assign_process_wide_19();
	void assign_process_z_20();
	void always_process_22();

	//Constructor Declaration...
	SC_CTOR(concat)
	{
		SC_METHOD(assign_process_co_s_17);
		sensitive << a << b << c;

		SC_METHOD(assign_process_swapped_18);
		sensitive << a << b;

		SC_METHOD(assign_process_wide_19);
		sensitive << a;

		SC_METHOD(assign_process_z_20);
		sensitive << c << b;

		SC_METHOD(always_process_22);
		sensitive << clk.pos();
		dont_initialize();
	}
};

template<int W>
void concat<W>::assign_process_co_s_17() 
{
	lumo_uint<1 + W> cos_concat;
	cos_concat = lumo_uint<1 + W>(a.read()) + lumo_uint<1 + W>(b.read()) + lumo_uint<1 + W>(c.read());
	s = lumo_uint<W>(cos_concat.range(W - 1, 0));
	co = bool(cos_concat[W]);
}

template<int W>
void concat<W>::assign_process_swapped_18() 
{
	swapped = lumo_cat<8, 8>(lumo_bits(a.read(), 7, 0, W), lumo_bits(b.read(), 7, 0, W));
}

template<int W>
void concat<W>::assign_process_wide_19() 
{
	wide = lumo_cat<16, 8, 8>(lumo_rep<16, 1>(lumo_bit(a.read(), 7, W)), lumo_bits(a.read(), 7, 0, W), 0x5a);
}

template<int W>
void concat<W>::assign_process_z_20() 
{
	z = lumo_cat<1, 2, 1, 2, 1, 2, 1, 2>(c.read(), 1, c.read(), 1, c.read(), 1, c.read(), 1) ^ lumo_rep<3, 4>(lumo_bits(b.read(), 3, 0, W));
}

template<int W>
void concat<W>::always_process_22() 
{
	sc_uint<8> hilo_concat;
	sc_uint<8> y_tmp(y.read());
	sc_uint<5> y_0_y_7_4__concat;
	hilo_concat = lumo_bits(a.read(), 7, 0, W);
	lo = sc_uint<4>(hilo_concat.range(3, 0));
	hi = sc_uint<4>(hilo_concat.range(7, 4));
	y_tmp = lumo_cat<4, 4>(lo.read(), hi.read());
	y = y_tmp;
	y_0_y_7_4__concat = lumo_cat<1, 4>(c.read(), lumo_bits(b.read(), 3, 0, W));
	y_tmp.range(7,4) = sc_uint<4>(y_0_y_7_4__concat.range(3, 0));
	y = y_tmp;
	y_tmp[0] = bool(y_0_y_7_4__concat[4]);
	y = y_tmp;
}

#endif
