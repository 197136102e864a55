/******************************************************************
	prims_dff.cpp
	This file is generated from prims.v by LUMO
	Do not edit: translate the Verilog source again instead.
*******************************************************************/

#include "prims_dff.h"

void dff::entry()
{
	if( clr.read()==1 )
		udp_state = 0;
	else if( d.read()==0 && clk.posedge() && clr.read()==0 )
		udp_state = 0;
	else if( d.read()==1 && clk.posedge() && clr.read()==0 )
		udp_state = 1;
	else if( clk.negedge() && clr.read()==0 )
		udp_state = udp_state;
	else if( d.event() && clr.read()==0 )
		udp_state = udp_state;
	else if( clk.negedge() && clr.read()==0 )
		udp_state = udp_state;
	q = udp_state;
}
