/******************************************************************
	ports_top.cpp
	This file is generated from ports.v by LUMO
	Do not edit: translate the Verilog source again instead.
*******************************************************************/

#include "ports_top.h"

void top::assign_process_o_20() 
{
	sc_lv<4>& o_tmp = o_driver_20;
	o_tmp[0] = sc_logic(bool(sc_uint<1>(w1.read() ^ w2.read()[0])));
	o = o_tmp;
}
