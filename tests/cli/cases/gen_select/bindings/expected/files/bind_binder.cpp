/******************************************************************
	bind_binder.cpp
	This file is generated from bind.v by LUMO
	Do not edit: translate the Verilog source again instead.
*******************************************************************/

#include "bind_binder.h"

sc_uint<4> binder::twice(sc_uint<4> v) 
{
	sc_uint<4> twice;

	twice = v << 1;
	return twice;
}

void binder::assign_process_carry_24() 
{
	sc_lv<3>& carry_tmp = carry_driver_24;
	carry_tmp[0] = (sc_logic)s.read();
	carry = carry_tmp;
}
