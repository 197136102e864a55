/******************************************************************
	m_esc____up.h
	This file is generated from m.v by LUMO
	Do not edit: translate the Verilog source again instead.
*******************************************************************/

#ifndef _M_ESC____UP_H
#define _M_ESC____UP_H

#include "systemc.h"

SC_MODULE(esc____up) 
{
	//Constructor Declaration...
	SC_CTOR(esc____up)
	{	}
};

#endif
