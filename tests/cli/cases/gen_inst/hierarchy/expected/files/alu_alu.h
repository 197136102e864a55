/******************************************************************
	alu_alu.h
	This file is generated from alu.v by LUMO
	Do not edit: translate the Verilog source again instead.
*******************************************************************/

#ifndef _ALU_ALU_H
#define _ALU_ALU_H

#include "systemc.h"
#include "lumo_types.h"

template<int W = 8, int OPS = 4, int MSB = W>
SC_MODULE(alu) 
{
	//Interface Ports...
	sc_in<lumo_uint<W> >	a;
	sc_in<lumo_uint<W> >	b;
	sc_in<sc_uint<2> >	op;
	sc_out<lumo_uint<W> >	y;
	sc_out<bool>	flag;

	//Constructor Declaration...
	SC_CTOR(alu)
	{	}
};

#endif
