/******************************************************************
	top_fifo.h
	This file is generated from top.v by LUMO
	Do not edit: translate the Verilog source again instead.
*******************************************************************/

#ifndef _TOP_FIFO_H
#define _TOP_FIFO_H

#include "systemc.h"
#include "lumo_types.h"

template<int W = 4, int DEPTH = W * 2, int AF = 1>
SC_MODULE(fifo) 
{
	//Interface Ports...
	sc_in<lumo_uint<W> >	d;

	//Constructor Declaration...
	SC_CTOR(fifo)
	{	}
};

#endif
