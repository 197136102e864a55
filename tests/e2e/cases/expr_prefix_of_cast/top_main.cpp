/******************************************************************
	top_main.cpp
	This file is generated from top.v by LUMO
	Do not edit: translate the Verilog source again instead.
*******************************************************************/

#include "systemc.h"
#include "top_top.h"

int sc_main(int ac, char *av[])
{
	sc_set_time_resolution(1, SC_NS);
	//Instantiated Top Module...
	top	dut("dut");

	//VCD File...
	sc_trace_file *tf = sc_create_vcd_trace_file("top");
	sc_trace(tf, dut.s33, "s33");
	sc_trace(tf, dut.u65, "u65");
	sc_trace(tf, dut.v40, "v40");
	sc_trace(tf, dut.s8, "s8");

	//Start Simulation...
	sc_set_stop_mode(SC_STOP_IMMEDIATE);
	sc_start();

	sc_close_vcd_trace_file(tf);

	return 0;
}
