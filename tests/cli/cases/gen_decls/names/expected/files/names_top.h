/******************************************************************
	names_top.h
	This file is generated from names.v by LUMO
	Do not edit: translate the Verilog source again instead.
*******************************************************************/

#ifndef _NAMES_TOP_H
#define _NAMES_TOP_H

#include "systemc.h"

SC_MODULE(top) 
{
	//Interface Ports...
	sc_in<sc_uint<4> >	v_top_v;
	sc_in<bool>	esc_cpuregs_5b13_5d;
	sc_out<bool>	new_v;

	//Internal Signals...
	sc_signal<bool>	esc_a_2bb;
	sc_signal<bool>	esc_a_2db;
	sc_signal<bool>	cpu3;
	bool	v_q_tmp_v;
	bool	v_v_x_v;
	bool	v_edg_clk_v;
	bool	value_v;
	bool	printf_v;
	sc_signal<bool>	esc_x_5cy;

	//Constructor Declaration...
	SC_CTOR(top)
	{	}
};

#endif
