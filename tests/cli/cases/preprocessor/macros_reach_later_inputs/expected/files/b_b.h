/******************************************************************
	b_b.h
	This file is generated from b.v by LUMO
	Do not edit: translate the Verilog source again instead.
*******************************************************************/

#ifndef _B_B_H
#define _B_B_H

#include "systemc.h"
#include "lumo_types.h"

SC_MODULE(b) 
{
	//Interface Ports...
	sc_out<lumo_uint<4> >	q;

	//Processes Declaration...
	void assign_process_q_11();

	//Constructor Declaration...
	SC_CTOR(b)
	{
		SC_METHOD(assign_process_q_11);
	}
};

#endif
