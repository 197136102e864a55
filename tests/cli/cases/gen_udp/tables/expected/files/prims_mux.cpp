/******************************************************************
	prims_mux.cpp
	This file is generated from prims.v by LUMO
	Do not edit: translate the Verilog source again instead.
*******************************************************************/

#include "prims_mux.h"

void mux::entry()
{
	if( s.read()==0 && a.read()==0 )
		y = 0;
	else if( s.read()==0 && a.read()==1 )
		y = 1;
	else if( s.read()==1 && b.read()==0 )
		y = 0;
	else if( s.read()==1 && b.read()==1 )
		y = 1;
	else if( a.read()==1 && b.read()==1 )
		y = 1;
	else if( s.read()=='x' )
		y = 0;
	else if( true )
		y = 0;
}
