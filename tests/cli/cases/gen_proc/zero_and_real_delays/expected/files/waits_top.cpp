/******************************************************************
	waits_top.cpp
	This file is generated from waits.v by LUMO
	Do not edit: translate the Verilog source again instead.
*******************************************************************/

#include "waits_top.h"

void top::assign_process_z_6() 
{
	if (!assign_process_z_6_due.due(r.read(), sc_time(0*10, SC_NS))) return;
	z = r.read();
}

void top::initial_process_7() 
{
	lumo_wait_zero();
	r = 1;
	lumo_commit(r);
	wait(3,SC_NS);
	r = 0;
	lumo_commit(r);
	wait(2*10,SC_NS);
	r = 1;
	lumo_commit(r);
	wait(15,SC_NS);
	s = 0x6162;
	lumo_println("%s", lumo_val(s, 8 * 4));
}
