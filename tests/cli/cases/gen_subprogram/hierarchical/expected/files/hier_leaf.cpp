/******************************************************************
	hier_leaf.cpp
	This file is generated from hier.v by LUMO
	Do not edit: translate the Verilog source again instead.
*******************************************************************/

#include "hier_leaf.h"
#include "lumo_expr.h"

void leaf::get(sc_uint<2> i, sc_uint<8> &v)
{
	v = lumo_mem(mem, i);
}
