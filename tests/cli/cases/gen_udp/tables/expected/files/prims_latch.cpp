/******************************************************************
	prims_latch.cpp
	This file is generated from prims.v by LUMO
	Do not edit: translate the Verilog source again instead.
*******************************************************************/

#include "prims_latch.h"

void latch::entry()
{
	if( en.read()==0 )
		udp_state = udp_state;
	else if( d.read()==0 && en.read()==1 )
		udp_state = 0;
	else if( d.read()==1 && en.read()==1 )
		udp_state = 1;
	else if( udp_state==0 )
		udp_state = 0;
	q = udp_state;
}
