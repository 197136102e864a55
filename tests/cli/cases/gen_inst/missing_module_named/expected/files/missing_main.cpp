/******************************************************************
	missing_main.cpp
	This file is generated from missing.v by LUMO
	Do not edit: translate the Verilog source again instead.
*******************************************************************/

#include "systemc.h"
#include "missing_top.h"

int sc_main(int ac, char *av[])
{
	sc_set_time_resolution(1, SC_NS);
	//Instantiated Top Module...
	top	dut("dut");

	//VCD File...
	sc_trace_file *tf = sc_create_vcd_trace_file("missing");
	sc_trace(tf, dut.a, "a");
	sc_trace(tf, dut.y, "y");

	//Start Simulation...
	sc_set_stop_mode(SC_STOP_IMMEDIATE);
	sc_start();

	sc_close_vcd_trace_file(tf);

	return 0;
}
