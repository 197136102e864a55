/******************************************************************
	prims_top.h
	This file is generated from prims.v by LUMO
	Do not edit: translate the Verilog source again instead.
*******************************************************************/

#ifndef _PRIMS_TOP_H
#define _PRIMS_TOP_H

#include "systemc.h"
#include "prims_mux.h"
#include "prims_dff.h"
#include "prims_latch.h"

SC_MODULE(top) 
{
	//Interface Ports...
	sc_in<bool>	s;
	sc_in<bool>	a;
	sc_in<bool>	b;
	sc_in<bool>	clk;
	sc_in<bool>	clr;
	sc_out<bool>	y;
	sc_out<bool>	q;
	sc_out<bool>	l;

	//Instantiated Modules Object Declaration...
	mux	m;
	dff	ff;
	latch	latch_47;

	//Constructor Declaration...
	SC_CTOR(top) :
		m("M") ,
		ff("FF") ,
		latch_47("LATCH_47")
	{
		m(y,s,a,b);

		ff(q,a,clk,clr);

		latch_47(l,a,s);
	}
};

#endif
