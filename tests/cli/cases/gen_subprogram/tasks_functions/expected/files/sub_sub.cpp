/******************************************************************
	sub_sub.cpp
	This file is generated from sub.v by LUMO
	Do not edit: translate the Verilog source again instead.
*******************************************************************/

#include "sub_sub.h"

sc_uint<8> sub::inc(sc_uint<8> v) 
{
	sc_uint<8> inc;

	if( v == 0 )
	{
		inc = v;
	}
	else
	{
		inc = this->inc(v - 1) + 1;
	};
	return inc;
}

sc_int<4> sub::neg(sc_int<4> v) 
{
	sc_int<4> neg;

	neg = v;
	return neg;
}

bool sub::parity(sc_uint<8> v) 
{
	bool parity;

	parity = sc_uint<1>(v);
	return parity;
}

int sub::count(sc_uint<8> v) 
{
	int count;

	count = v;
	return count;
}

void sub::swap(sc_uint<8> x, sc_uint<8> &s, sc_uint<2> &n)
{
	if( x == 0 ) 
	{
		sc_stop();
		sc_get_current_process_handle().kill();
	}
	s = x;
}

void sub::tick()
{
	wait(clk.pos().find_event());
}

void sub::always_process_32() 
{
	{
	sc_uint<8> r_tmp;
	sc_uint<2> c_tmp = c;
	swap(a.read(), r_tmp, c_tmp);
	r = r_tmp;
	c = c_tmp;
	}
}

void sub::initial_process_33() 
{
	tick();
}
