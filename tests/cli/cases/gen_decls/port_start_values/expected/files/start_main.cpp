/******************************************************************
	start_main.cpp
	This file is generated from start.v by LUMO
	Do not edit: translate the Verilog source again instead.
*******************************************************************/

#include "systemc.h"
#include "start_top.h"

int sc_main(int ac, char *av[])
{
	sc_set_time_resolution(1, SC_NS);
	//Instantiated Top Module...
	top	dut("dut");

	//VCD File...
	sc_trace_file *tf = sc_create_vcd_trace_file("start");
	sc_trace(tf, dut.clk, "clk");
	sc_trace(tf, dut.q1, "q1");
	sc_trace(tf, dut.n1, "n1");
	sc_trace(tf, dut.s1, "s1");
	sc_trace(tf, dut.q2, "q2");
	sc_trace(tf, dut.k2, "k2");
	sc_trace(tf, dut.q3, "q3");
	sc_trace(tf, dut.w3, "w3");

	//Start Simulation...
	sc_set_stop_mode(SC_STOP_IMMEDIATE);
	sc_start();

	sc_close_vcd_trace_file(tf);

	return 0;
}
