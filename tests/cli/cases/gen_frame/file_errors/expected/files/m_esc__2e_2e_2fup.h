/******************************************************************
	m_esc__2e_2e_2fup.h
	This file is generated from m.v by LUMO
	Do not edit: translate the Verilog source again instead.
*******************************************************************/

#ifndef _M_ESC__2E_2E_2FUP_H
#define _M_ESC__2E_2E_2FUP_H

#include "systemc.h"

SC_MODULE(esc__2e_2e_2fup) 
{
	//Constructor Declaration...
	SC_CTOR(esc__2e_2e_2fup)
	{	}
};

#endif
