/******************************************************************
	names_main.cpp
	This file is generated from names.v by LUMO
	Do not edit: translate the Verilog source again instead.
*******************************************************************/

#include "systemc.h"
#include "names_top.h"

int sc_main(int ac, char *av[])
{
	sc_set_time_resolution(1, SC_NS);
	//Instantiated Top Module...
	top	dut("dut");

	//Top Module Ports...
	sc_signal<sc_uint<4> > v_top_v;
	dut.v_top_v(v_top_v);
	sc_signal<bool> esc_cpuregs_5b13_5d;
	dut.esc_cpuregs_5b13_5d(esc_cpuregs_5b13_5d);
	sc_signal<bool> new_v;
	dut.new_v(new_v);

	//VCD File...
	sc_trace_file *tf = sc_create_vcd_trace_file("names");
	sc_trace(tf, v_top_v, "top");
	sc_trace(tf, esc_cpuregs_5b13_5d, "\\cpuregs(13)");
	sc_trace(tf, new_v, "new");
	sc_trace(tf, dut.esc_a_2bb, "\\a+b");
	sc_trace(tf, dut.esc_a_2db, "\\a-b");
	sc_trace(tf, dut.cpu3, "cpu3");
	sc_trace(tf, dut.v_q_tmp_v, "q_tmp");
	sc_trace(tf, dut.v_v_x_v, "v_x");
	sc_trace(tf, dut.v_edg_clk_v, "edg_clk");
	sc_trace(tf, dut.value_v, "value");
	sc_trace(tf, dut.printf_v, "printf");
	sc_trace(tf, dut.esc_x_5cy, "\\x\\y");

	//Start Simulation...
	sc_set_stop_mode(SC_STOP_IMMEDIATE);
	sc_start();

	sc_close_vcd_trace_file(tf);

	return 0;
}
