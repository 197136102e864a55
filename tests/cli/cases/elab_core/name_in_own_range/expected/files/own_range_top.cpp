/******************************************************************
	own_range_top.cpp
	This file is generated from own_range.v by LUMO
	Do not edit: translate the Verilog source again instead.
*******************************************************************/

#include "own_range_top.h"

auto top::copy(lumo_uint<w> v_w_v) -> lumo_uint<w> 
{
	lumo_uint<w> copy;

	copy = v_w_v;
	return copy;
}

void top::initial_process_8() 
{
	lumo_print(lumo_val(copy(21), w));
	lumo_println();
}
