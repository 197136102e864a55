/******************************************************************
	m_a_b.h
	This file is generated from m_a.v by LUMO
	Do not edit: translate the Verilog source again instead.
*******************************************************************/

#ifndef _M_A_B_H
#define _M_A_B_H

#include "systemc.h"

SC_MODULE(b) 
{
	//Constructor Declaration...
	SC_CTOR(b)
	{	}
};

#endif
