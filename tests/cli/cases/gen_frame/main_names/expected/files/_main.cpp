/******************************************************************
	_main.cpp
	This file is generated from .v by LUMO
	Do not edit: translate the Verilog source again instead.
*******************************************************************/

#include "systemc.h"
#include "_top.h"

int sc_main(int ac, char *av[])
{
	sc_set_time_resolution(1, SC_NS);
	//Instantiated Top Module...
	top	dut("dut");

	//Top Module Ports...
	sc_signal<bool> esc_in_5b0_5d;
	dut.esc_in_5b0_5d(esc_in_5b0_5d);
	sc_signal<bool> esc_out_5b1_5d;
	dut.esc_out_5b1_5d(esc_out_5b1_5d);

	//VCD File...
	sc_trace_file *tf = sc_create_vcd_trace_file("top");
	sc_trace(tf, esc_in_5b0_5d, "\\in(0)");
	sc_trace(tf, esc_out_5b1_5d, "\\out(1)");
	sc_trace(tf, dut.esc_array_5b0_5d, "\\array(0)");
	sc_trace(tf, dut.esc_w_5b2_3a1_5d, "\\w(2:1)");

	//Start Simulation...
	sc_set_stop_mode(SC_STOP_IMMEDIATE);
	sc_start();

	sc_close_vcd_trace_file(tf);

	return 0;
}
