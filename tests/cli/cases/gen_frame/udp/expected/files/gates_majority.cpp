/******************************************************************
	gates_majority.cpp
	This file is generated from gates.v by LUMO
	Do not edit: translate the Verilog source again instead.
*******************************************************************/

#include "gates_majority.h"

void majority::entry()
{
	if( a.read()==1 && b.read()==1 )
		o = 1;
	else if( a.read()==0 && b.read()==0 )
		o = 0;
}
