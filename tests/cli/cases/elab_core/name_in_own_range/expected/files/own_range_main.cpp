/******************************************************************
	own_range_main.cpp
	This file is generated from own_range.v by LUMO
	Do not edit: translate the Verilog source again instead.
*******************************************************************/

#include "systemc.h"
#include "own_range_top.h"

int sc_main(int ac, char *av[])
{
	sc_set_time_resolution(1, SC_NS);
	//Instantiated Top Module...
	top	dut("dut");

	//VCD File...
	sc_trace_file *tf = sc_create_vcd_trace_file("own_range");

	//Start Simulation...
	sc_set_stop_mode(SC_STOP_IMMEDIATE);
	sc_start();

	sc_close_vcd_trace_file(tf);

	return 0;
}
