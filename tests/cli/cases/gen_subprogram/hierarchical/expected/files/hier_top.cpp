/******************************************************************
	hier_top.cpp
	This file is generated from hier.v by LUMO
	Do not edit: translate the Verilog source again instead.
*******************************************************************/

#include "hier_top.h"
#include "lumo_expr.h"

void top::assign_process_w_15() 
{
	w = v.read();
}

void top::initial_process_16() 
{
	i = 1;
	{
	sc_uint<8> v_tmp;
	s.get(i, v_tmp);
	v = v_tmp;
	lumo_commit(v);
	}
	lumo_word(s.mem, sc_uint<32>(i + 1)) = lumo_mem(s.mem, i) + v.read();
	lumo_bit_ref(s.q, i, 8) = 1;
	v = lumo_bits(s.q, i + 1, i, 8) + (3);
	lumo_commit(v);
}
