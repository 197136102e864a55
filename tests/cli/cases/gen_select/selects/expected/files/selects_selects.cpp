/******************************************************************
	selects_selects.cpp
	This file is generated from selects.v by LUMO
	Do not edit: translate the Verilog source again instead.
*******************************************************************/

#include "selects_selects.h"
#include "lumo_expr.h"

void selects::assign_process_r1_15() 
{
	r1 = a.read().range(7,4);
}

void selects::assign_process_r2_16() 
{
	r2 = up.read().range(5,2);
}

void selects::assign_process_r3_17() 
{
	r3 = off.read().range(5,2);
}

void selects::assign_process_r4_18() 
{
	r4 = lumo_bits(a.read(), i.read() + 3, i.read(), 8);
}

void selects::assign_process_r5_19() 
{
	r5 = lumo_bits(up.read(), 7 - int(i.read() - 3), 7 - int(i.read()), 8);
}

void selects::assign_process_r6_20() 
{
	r6 = lumo_bit(a.read(), i.read(), 8) ^ lumo_bit(off.read(), int((sc_uint<32>(i.read() + 4)) - 4), 8);
}

void selects::assign_process_r7_21() 
{
	r7 = lumo_mem(mem, (sc_uint<32>(i.read() + 8)) - 8);
}

void selects::assign_process_r8_22() 
{
	r8 = lumo_bit(lumo_mem(mem, 1), i.read(), 8);
}

void selects::assign_process_r9_24() 
{
	r9 = sc_uint<32>(n.read())[3];
}

void selects::assign_process_p_26() 
{
	p = a.read().range(3,0) ^ b.read();
}

void selects::always_process_28() 
{
	sc_uint<8> q_tmp(q.read());
	sc_uint<8> up_tmp(up.read());
	sc_uint<8> off_tmp(off.read());
	sc_int<32> n_tmp(n.read());
	lumo_bit_ref(q_tmp, i.read(), 8) = d.read();
	q = q_tmp;
	q_tmp.range(7,6) = b.read().range(1,0);
	q = q_tmp;
	lumo_bits_ref(up_tmp, 7 - int(i.read()), 7 - int(i.read() + 1), 8) = b.read().range(1,0);
	up = up_tmp;
	off_tmp.range(3,0) = a.read().range(3,0);
	off = off_tmp;
	lumo_word(mem, (sc_uint<32>(i.read() + 8)) - 8) = a.read();
	lumo_word_bits(mem, 0, 3, 0) = b.read();
	lumo_bit_ref(n_tmp, i.read(), 32) = d.read();
	n.write_part(n_tmp, i.read(), i.read());
}

void selects::always_process_38() 
{
	n = lumo_bit(a.read(), i.read(), 8);
	lumo_commit(n);
}
