/******************************************************************
	nb_nb.cpp
	This file is generated from nb.v by LUMO
	Do not edit: translate the Verilog source again instead.
*******************************************************************/

#include "nb_nb.h"

void nb::always_process_18() 
{
	s = d.read();
	u = s.read();
	lumo_commit(u);
}

void nb::nonblocking_process_q_14() 
{
	q = d.read();
}

void nb::nonblocking_process_r_15() 
{
	r = q.read();
}

void nb::nonblocking_process_v_23() 
{
	v = d.read();
}

void nb::nonblocking_process_w_25() 
{
	w = d.read();
}

void nb::nonblocking_process_x_29() 
{
	x = d.read() + r.read();
}

void nb::nonblocking_process_y_30() 
{
	y = 1;
}

void nb::nonblocking_process_hi_lo_33() 
{
	sc_uint<8> hilo_concat;
	hilo_concat = d.read();
	lo = sc_uint<4>(hilo_concat.range(3, 0));
	hi = sc_uint<4>(hilo_concat.range(7, 4));
}

void nb::nonblocking_process_s_34() 
{
	s = r.read();
}

void nb::nonblocking_process_u_36() 
{
	u = r.read();
}

void nb::nonblocking_process_r_38() 
{
	r = 0;
}

void nb::nonblocking_process_v_39() 
{
	v = 1;
}

void nb::nonblocking_process_w_40() 
{
	w = 2;
}
