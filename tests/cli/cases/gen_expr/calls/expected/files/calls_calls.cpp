/******************************************************************
	calls_calls.cpp
	This file is generated from calls.v by LUMO
	Do not edit: translate the Verilog source again instead.
*******************************************************************/

#include "calls_calls.h"
#include "lumo_expr.h"

sc_uint<9> calls::sum(sc_uint<9> x, bool c) 
{
	sc_uint<9> sum;

	sum = x + c;
	return sum;
}

void calls::assign_process_y_21() 
{
	y = sum(a.read() + b.read(), sc_uint<1>(a.read() + b.read()));
}

void calls::assign_process_t_22() 
{
	t = lumo_time(10, SC_NS) + sc_dt::uint64(lumo_stime(10, SC_NS));
}

void calls::assign_process_r_23() 
{
	r = lumo_random() + lumo_random(seed);
}

void calls::assign_process_u_24() 
{
	u = sc_uint<8>(a.read()) + sc_uint<8>(sc_int<8>(b.read()));
}

void calls::assign_process_s_25() 
{
	s = sc_int<8>(a.read()) - int(lumo_realtime(10, SC_NS));
}

void calls::assign_process_e_26() 
{
	e = 
#error System function $foo is not translated
;
}
