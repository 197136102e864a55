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
	flag = 0;
	lumo_commit(flag);
}

void proc::always_process_18() 
{
	r = d.read();
	lumo_commit(r);
	s = r.read();
}

void proc::always_process_22() 
{
	q = d.read();
}

void proc::always_process_23() 
{
	r = d.read();
	lumo_commit(r);
}

void proc::initial_process_24() 
{
	flag = 0;
	lumo_commit(flag);
	go.notify();
	flag = 1;
	lumo_commit(flag);
	lumo_println("waited");
}

void proc::initial_process_32() 
{
	lumo_println("method");
}
