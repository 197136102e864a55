/******************************************************************
	cells_dff_cell.h
	This file is generated from cells.v by LUMO
	Do not edit: translate the Verilog source again instead.
*******************************************************************/

#ifndef _CELLS_DFF_CELL_H
#define _CELLS_DFF_CELL_H

#include "systemc.h"

SC_MODULE(dff_cell) 
{
	//Interface Ports...
	sc_in<bool>	clk;
	sc_in<bool>	d;
	sc_in<bool>	scl;
	sc_in<bool>	sda;
	sc_out<bool>	q;

	//Internal Signals...
	bool	ntfr;

	//Processes Declaration...
	void always_process_6();

	//Constructor Declaration...
	SC_CTOR(dff_cell)
	{
		SC_METHOD(always_process_6);
		sensitive << clk.pos();
		dont_initialize();
	}
};

#endif
