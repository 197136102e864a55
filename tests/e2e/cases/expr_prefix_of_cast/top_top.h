/******************************************************************
	top_top.h
	This file is generated from top.v by LUMO
	Do not edit: translate the Verilog source again instead.
*******************************************************************/

#ifndef _TOP_TOP_H
#define _TOP_TOP_H

#include "systemc.h"
#include "lumo_print.h"
#include "lumo_expr.h"

template<int P = 3>
SC_MODULE(top) 
{
	//Internal Signals...
	sc_int<33> 	s33;
	sc_biguint<65> 	u65;
	sc_uint<40> 	v40;
	sc_int<8> 	s8;
	int	i;

	//Processes Declaration...
	void initial_process_9();

	//Constructor Declaration...
	SC_CTOR(top)
	{
		SC_METHOD(initial_process_9);
	}
};

template<int P>
void top<P>::initial_process_9() 
{
	s33 = -5;
	u65 = lumo_cat<1, 64>(1, 0x0000000000000010ULL);
	v40 = 0x123456789aULL;
	s8 = -2;
	i = -3;
	lumo_println("%h %h %h", lumo_val(sc_biguint<65>(~(sc_biguint<65>(sc_uint<33>(s33))) + u65), 65), lumo_val(sc_biguint<65>(-(sc_biguint<65>(sc_uint<33>(s33))) + u65), 65), lumo_val(sc_biguint<65>(+(sc_biguint<65>(sc_uint<33>(s33))) + u65), 65));
	lumo_println("%h %h %h", lumo_val(sc_uint<40>(~(sc_uint<32>(i)) + v40), 40), lumo_val(sc_uint<40>(-(sc_uint<32>(i)) * v40), 40), lumo_val(sc_uint<40>(~(sc_uint<8>(s8)) - v40), 40));
	lumo_println("%h %h", lumo_val(sc_biguint<65>(~(sc_biguint<65>(sc_uint<33>(s33)) + sc_biguint<65>(sc_uint<32>(+P))) + u65), 65), lumo_val(sc_uint<40>(-(sc_uint<8>(s8)) + v40 + sc_uint<32>(+P)), 40));
}

#endif
