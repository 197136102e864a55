/******************************************************************
	clk_clkgen.cpp
	This file is generated from clk.v by LUMO
	Do not edit: translate the Verilog source again instead.
*******************************************************************/

#include "clk_clkgen.h"

void clkgen::initial_process_2() 
{
	clk = 0;
	lumo_commit(clk);
}

void clkgen::always_process_3() 
{
	while(1)
	{
		wait(5,SC_NS);
		clk = !(clk.read());
		lumo_commit(clk);
	}
}

void clkgen::assign_process_ready_4() 
{
	ready = 1;
}
