/******************************************************************
	consts_leaf.h
	This file is generated from consts.v by LUMO
	Do not edit: translate the Verilog source again instead.
*******************************************************************/

#ifndef _CONSTS_LEAF_H
#define _CONSTS_LEAF_H

#include "systemc.h"
#include "lumo_types.h"
#include "lumo_expr.h"

template<int W = 8, int LOG = 
#error Function clog is called in a constant expression, which is not translated
>
SC_MODULE(leaf) 
{
	//Local Parameters Declaration...
	static constexpr int HALF = 
#error Function clog is called in a constant expression, which is not translated
 / 2;

	//Interface Ports...
	sc_out<lumo_uint<sc_int<32>(
#error Function clog is called in a constant expression, which is not translated
 - 1) + 1> >	y;

	//Variables of Tasks, Functions and Named Blocks...
	int	static_clog_k{};

	//Processes Declaration...
	void assign_process_y_12();

	//Tasks & Functions Declaration...
	int clog(int v);

	//Constructor Declaration...
	SC_CTOR(leaf)
	{
		SC_METHOD(assign_process_y_12);
		sensitive << y;
	}
};

template<int W, int LOG>
int leaf<W, LOG>::clog(int v) 
{
	int clog;

	clog = 0;
	for(static_clog_k = sc_int<32>(v - 1); static_clog_k > 0; static_clog_k = sc_int<32>(sc_uint<32>(static_clog_k) >> 1)) 
	{
		clog = clog + 1;
	}
	return clog;
}

template<int W, int LOG>
void leaf<W, LOG>::assign_process_y_12() 
{
	y = lumo_uint<sc_int<32>(
#error Function clog is called in a constant expression, which is not translated
 - 1) + 1>(lumo_uint<(sc_int<32>(
#error Function clog is called in a constant expression, which is not translated
 - 1) + 1 > 32 ? sc_int<32>(
#error Function clog is called in a constant expression, which is not translated
 - 1) + 1 : 32)>(+sc_uint<32>(HALF)) + lumo_uint<(sc_int<32>(
#error Function clog is called in a constant expression, which is not translated
 - 1) + 1 > 32 ? sc_int<32>(
#error Function clog is called in a constant expression, which is not translated
 - 1) + 1 : 32)>(
#error System function $bits is not translated
));
}

#endif
