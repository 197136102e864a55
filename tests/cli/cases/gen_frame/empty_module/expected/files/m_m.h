/******************************************************************
	m_m.h
	This file is generated from m.v by LUMO
	Do not edit: translate the Verilog source again instead.
*******************************************************************/

#ifndef _M_M_H
#define _M_M_H

#include "systemc.h"

SC_MODULE(m) 
{
	//Constructor Declaration...
	SC_CTOR(m)
	{	}
};

#endif
