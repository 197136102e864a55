/******************************************************************
	ports_main.cpp
	This file is generated from ports.v by LUMO
	Do not edit: translate the Verilog source again instead.
*******************************************************************/

#include "systemc.h"
#include "ports_top.h"

int sc_main(int ac, char *av[])
{
	sc_set_time_resolution(1, SC_NS);
	//Instantiated Top Module...
	top	dut("dut");

	//Top Module Ports...
	sc_signal<sc_uint<4> > in;
	dut.in(in);
	sc_signal<sc_uint<2> > out;
	dut.out(out);
	sc_signal<bool> clock_v;
	dut.clock_v(clock_v);

	//VCD File...
	sc_trace_file *tf = sc_create_vcd_trace_file("ports");
	sc_trace(tf, in, "in");
	sc_trace(tf, out, "out");
	sc_trace(tf, clock_v, "clock");
	sc_trace(tf, dut.y, "y");
	sc_trace(tf, dut.w1, "w1");
	sc_trace(tf, dut.w2, "w2");

	//Start Simulation...
	sc_set_stop_mode(SC_STOP_IMMEDIATE);
	sc_start();

	sc_close_vcd_trace_file(tf);

	return 0;
}
