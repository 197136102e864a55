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

	//Top Module Ports...
	sc_signal<bool> clk;
	dut.clk(clk);
	sc_signal<sc_uint<8>, SC_MANY_WRITERS> q;
	dut.q(q);

	//VCD File...
	sc_trace_file *tf = sc_create_vcd_trace_file("top");
	sc_trace(tf, clk, "clk");
	sc_trace(tf, q, "q");
	sc_trace(tf, dut.w, "w");
	sc_trace(tf, dut.r, "r");

	//Start Simulation...
	sc_set_stop_mode(SC_STOP_IMMEDIATE);
	sc_start();

	sc_close_vcd_trace_file(tf);

	return 0;
}
