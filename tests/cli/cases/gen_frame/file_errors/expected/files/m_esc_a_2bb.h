/******************************************************************
	m_esc_a_2bb.h
	This file is generated from m.v by LUMO
	Do not edit: translate the Verilog source again instead.
*******************************************************************/

#ifndef _M_ESC_A_2BB_H
#define _M_ESC_A_2BB_H

#include "systemc.h"

SC_MODULE(esc_a_2bb) 
{
	//Constructor Declaration...
	SC_CTOR(esc_a_2bb)
	{	}
};

#endif
