/******************************************************************
	top_regs.h
	This file is generated from top.v by LUMO
	Do not edit: translate the Verilog source again instead.
*******************************************************************/

#ifndef _TOP_REGS_H
#define _TOP_REGS_H

#include "systemc.h"

SC_MODULE(regs) 
{
	//Interface Ports...
	sc_in<bool>	clk;
	sc_in<sc_uint<8> >	d;
	sc_out<sc_uint<8> >	q;

	//Constructor Declaration...
	SC_CTOR(regs)
	{	}
};

#endif
