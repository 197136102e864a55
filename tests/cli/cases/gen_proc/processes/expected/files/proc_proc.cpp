/******************************************************************
	proc_proc.cpp
	This file is generated from proc.v by LUMO
	Do not edit: translate the Verilog source again instead.
*******************************************************************/

#include "proc_proc.h"

void proc::always_process_13() 
{
	q = d.read();
}

void proc::always_process_14() 
{
	r = d.read();
	lumo_commit(r);
}

void proc::always_process_15() 
{
	s = r.read();
}

void proc::always_process_16() 
{
	flag = 1;
}

void proc::always_process_17() 
{
	while(1)
	{
		wait(5,SC_NS);
		flag = 0;
		lumo_commit(flag);
	}
}

void proc::always_process_18() 
{
	while(1)
	{
		r = d.read();
		lumo_commit(r);
		wait(1,SC_NS);
		s = r.read();
		wait();
	}
}

void proc::always_process_22() 
{
	{
		sc_uint<8> lumo_sample = d.read();
		lumo_nb_after(sc_time(4, SC_NS), [=]() {
			q = lumo_sample;
		});
	}
}

void proc::always_process_23() 
{
	while(1)
	{
		sc_uint<8> r_tmp(r.read());
		r_tmp = d.read();
		wait(3,SC_NS);
		r = r_tmp;
		lumo_commit(r);
		wait();
	}
}

void proc::initial_process_24() 
{
	flag = 0;
	lumo_commit(flag);
	wait(10,SC_NS);
	go.notify();
	wait(go);
	flag = 1;
	lumo_commit(flag);
	while(!(flag.read()))
	{
		wait(flag.value_changed_event());
	}
	lumo_println("waited");
	wait(clk.pos().find_event() | rst.neg().find_event());
	wait(bus.value_changed().find_event());
}

void proc::initial_process_32() 
{
	lumo_println("method");
}
