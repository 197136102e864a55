/******************************************************************
	waits_main.cpp
	This file is generated from waits.v by LUMO
	Do not edit: translate the Verilog source again instead.
*******************************************************************/

#include "systemc.h"
#include "waits_top.h"

int sc_main(int ac, char *av[])
{
	sc_set_time_resolution(1, SC_NS);
	//Instantiated Top Module...
	top	dut("dut");

	//VCD File...
	sc_trace_file *tf = sc_create_vcd_trace_file("waits");
	sc_trace(tf, dut.s, "s");
	sc_trace(tf, dut.r, "r");
	sc_trace(tf, dut.z, "z");

	//Start Simulation...
	sc_set_stop_mode(SC_STOP_IMMEDIATE);
	sc_start();

	sc_close_vcd_trace_file(tf);

	return 0;
}
