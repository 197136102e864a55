/******************************************************************
	decls_main.cpp
	This file is generated from decls.v by LUMO
	Do not edit: translate the Verilog source again instead.
*******************************************************************/

#include "systemc.h"
#include "lumo_ports.h"
#include "decls_top.h"

int sc_main(int ac, char *av[])
{
	sc_set_time_resolution(1, SC_NS);
	//Instantiated Top Module...
	top	dut("dut");

	//Top Module Ports...
	sc_signal<bool> clk;
	dut.clk(clk);
	sc_signal<sc_uint<8> > d;
	dut.d(d);
	sc_signal<sc_uint<8>, SC_MANY_WRITERS> q;
	dut.q(q);
	sc_signal<int, SC_MANY_WRITERS> n;
	dut.n(n);
	sc_signal_rv<4> bus;
	dut.bus(bus);
	sc_signal<sc_dt::uint64, SC_MANY_WRITERS> t;
	dut.t(t);
	sc_signal<sc_biguint<100> > big;
	dut.big(big);
	sc_signal<sc_int<12> > s;
	dut.s(s);
	lumo_channel_of<decltype(dut.sym)> sym;
	dut.sym(sym);

	//VCD File...
	sc_trace_file *tf = sc_create_vcd_trace_file("decls");
	sc_trace(tf, clk, "clk");
	sc_trace(tf, d, "d");
	sc_trace(tf, q, "q");
	sc_trace(tf, n, "n");
	sc_trace(tf, bus, "bus");
	sc_trace(tf, t, "t");
	sc_trace(tf, big, "big");
	sc_trace(tf, s, "s");
	sc_trace(tf, sym, "sym");
	sc_trace(tf, dut.r, "r");
	sc_trace(tf, dut.sr, "sr");
	sc_trace(tf, dut.b1, "b1");
	sc_trace(tf, dut.rw, "rw");
	sc_trace(tf, dut.wide, "wide");
	sc_trace(tf, dut.w, "w");
	sc_trace(tf, dut.wb, "wb");
	sc_trace(tf, dut.ws, "ws");
	sc_trace(tf, dut.tw, "tw");
	sc_trace(tf, dut.tb, "tb");
	sc_trace(tf, dut.pulled, "pulled");
	sc_trace(tf, dut.low, "low");
	sc_trace(tf, dut.wa, "wa");
	sc_trace(tf, dut.wo, "wo");
	sc_trace(tf, dut.vdd, "vdd");
	sc_trace(tf, dut.vdd4, "vdd4");
	sc_trace(tf, dut.vdd100, "vdd100");
	sc_trace(tf, dut.gnd, "gnd");

	//Start Simulation...
	sc_set_stop_mode(SC_STOP_IMMEDIATE);
	sc_start();

	sc_close_vcd_trace_file(tf);

	return 0;
}
