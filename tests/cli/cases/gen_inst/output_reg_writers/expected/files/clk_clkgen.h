/******************************************************************
	clk_clkgen.h
	This file is generated from clk.v by LUMO
	Do not edit: translate the Verilog source again instead.
*******************************************************************/

#ifndef _CLK_CLKGEN_H
#define _CLK_CLKGEN_H

#include "systemc.h"
#include "lumo_signal.h"

SC_MODULE(clkgen) 
{
	//Interface Ports...
	sc_out<bool>	clk;
	sc_out<bool>	ready;

	//Processes Declaration...
	void initial_process_2();
	void always_process_3();
	void assign_process_ready_4();

	//Constructor Declaration...
	SC_CTOR(clkgen)
	{
		SC_METHOD(initial_process_2);

		SC_THREAD(always_process_3);

		SC_METHOD(assign_process_ready_4);
	}
};

#endif
