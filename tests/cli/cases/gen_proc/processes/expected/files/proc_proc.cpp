/******************************************************************
	proc_proc.cpp
	This file is generated from proc.v by LUMO
	Do not edit: translate the Verilog source again instead.
*******************************************************************/

#include "proc_proc.h"

void proc::always_process_13() 
{
qd.read()q}

void proc::always_process_14() 
{
rd.read()r}

void proc::always_process_15() 
{
srs}

void proc::always_process_16() 
{
flag1flag}

void proc::always_process_17() 
{
	while(1)
	{
		wait(5,SC_NS);
flag0flag	}
}

void proc::always_process_18() 
{
	while(1)
	{
rd.read()r		wait(1,SC_NS);
srs		wait();
	}
}

void proc::always_process_22() 
{
	{
		sc_uint<8> lumo_sample = d.read();
		lumo_nb_after(sc_time(4, SC_NS), [=]() {
qlumo_sampleq		});
	}
}

void proc::always_process_23() 
{
	while(1)
	{
rrd.read()r		wait();
	}
}

void proc::initial_process_24() 
{
flag0flag	wait(10,SC_NS);
	go.notify();
	wait(go);
flag1flag	while(!(flag))
	{
		wait(flag);
	}
	lumo_println("waited");
	wait(clk.pos().find_event() | rst.neg().find_event());
	wait(bus.value_changed().find_event());
}

void proc::initial_process_32() 
{
	lumo_println("method");
}
