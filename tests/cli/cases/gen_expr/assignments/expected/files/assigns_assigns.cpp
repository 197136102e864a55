/******************************************************************
	assigns_assigns.cpp
	This file is generated from assigns.v by LUMO
	Do not edit: translate the Verilog source again instead.
*******************************************************************/

#include "assigns_assigns.h"

void assigns::assign_process_n_20() 
{
	n = a.read() & b.read();
}

void assigns::assign_process_m_21() 
{
	if (!assign_process_m_21_due.due(a.read() | b.read(), sc_time(2, SC_NS))) return;
	m = a.read() | b.read();
}

void assigns::assign_process_one_22() 
{
	one = 1;
}

void assigns::assign_process_y_24() 
{
	y = a.read() & b.read();
}

void assigns::assign_process_d_25() 
{
	if (!assign_process_d_25_due.due(a.read() + b.read(), sc_time(3, SC_NS))) return;
	d = a.read() + b.read();
}

void assigns::assign_process_late_26() 
{
	if (!assign_process_late_26_due.due(a.read(), sc_time(4, SC_NS))) return;
	late = a.read();
}

void assigns::assign_process_k_27() 
{
	if (!assign_process_k_27_due.due(late.read(), sc_time(1, SC_NS))) return;
	k = late.read();
}

void assigns::assign_process_complex_v_28() 
{
	sc_uint<8> v_tmp(v.read());
	v_tmp.range(3,0) = a.read();
	v = v_tmp;
	v_tmp.range(7,4) = b.read();
	v = v_tmp;
}

void assigns::assign_process_w_30() 
{
	w_driver_0 = (a.read() | b.read()) & (c.read()) & (b.read());
}

void assigns::assign_process_w_33() 
{
	if (!assign_process_w_33_due.due((a.read()), sc_time(2, SC_NS))) return;
	w_driver_1 = (a.read());
}

void assigns::assign_process_o_34() 
{
	o = (a.read()) | (b.read() & c.read());
}

void assigns::assign_process_twice_36() 
{
	twice = a.read();
}

void assigns::assign_process_twice_37() 
{
	twice = b.read();
}
