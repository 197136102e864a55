/******************************************************************
	hier_leaf.h
	This file is generated from hier.v by LUMO
	Do not edit: translate the Verilog source again instead.
*******************************************************************/

#ifndef _HIER_LEAF_H
#define _HIER_LEAF_H

#include "systemc.h"
#include "lumo_expr.h"

template<int N = 2>
SC_MODULE(leaf) 
{
	//Internal Signals...
	sc_uint<8> 	mem[4];
	sc_uint<8> 	q;

	//Tasks & Functions Declaration...
	void get(sc_uint<2> i, sc_uint<8> &v);

	//Constructor Declaration...
	SC_CTOR(leaf)
	{	}
};

template<int N>
void leaf<N>::get(sc_uint<2> i, sc_uint<8> &v)
{
	v = lumo_mem(mem, i);
}

#endif
