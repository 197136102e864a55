/******************************************************************
	clk_top.h
	This file is generated from clk.v by LUMO
	Do not edit: translate the Verilog source again instead.
*******************************************************************/

#ifndef _CLK_TOP_H
#define _CLK_TOP_H

#include "systemc.h"
#include "lumo_signal.h"
#include "clk_clkgen.h"

SC_MODULE(top) 
{
	//Internal Signals...
	lumo_shared_signal<bool>	clk;
	sc_signal<bool>	ready;

	//Instantiated Modules Object Declaration...
	clkgen	g;

	//Constructor Declaration...
	SC_CTOR(top) :
		g("G")
	{
		g.clk(clk);
		g.ready(ready);
	}
};

#endif
