/******************************************************************
	tasks_tasks.cpp
	This file is generated from tasks.v by LUMO
	Do not edit: translate the Verilog source again instead.
*******************************************************************/

#include "tasks_tasks.h"
#include "lumo_expr.h"

void tasks::initial_process_9() 
{
	lumo_println("a=%d b=%d n=%0d", lumo_val(a.read(), 8), lumo_val(b.read(), 4, true), lumo_val(n, 32, true));
	lumo_print(lumo_val(a.read(), 8));
	lumo_println(" ", lumo_val(b.read(), 4, true));
	lumo_print(lumo_unit(sc_time(1, SC_NS)), "t=%t in tasks", lumo_val(lumo_time(1, SC_NS), 64));
	lumo_print(lumo_radix('h'), lumo_val(a.read(), 8));
	lumo_println();
	lumo_print(lumo_radix('b'), lumo_val(b.read(), 4, true));
	lumo_println();
	lumo_println();
	lumo_println("a", " ", "b");
	lumo_at_step_end([=]() {
		lumo_println("strobe %d", lumo_val(a.read(), 8));
	});
	wait(5,SC_NS);
	lumo_monitor_on(this, "monitor_process_18");
	monitor_process_18();
	lumo_readmemh("rom.hex", rom, 0);
	lumo_readmemb("rom.bin", rom, 0, 2, 5);
#error the format of $display has more conversions than arguments
#error system task $fopen is not translated
	sc_stop();
	return;
	sc_stop();
	return;
}

void tasks::monitor_process_8() 
{
	lumo_monitor(this, "monitor_process_8", [this]() {
		lumo_println("a=%b b=%h", lumo_val(a.read(), 8), lumo_val(b.read(), 4, true));
	});
}

void tasks::monitor_process_18() 
{
	lumo_monitor(this, "monitor_process_18", [this]() {
		lumo_print(lumo_radix('o'), lumo_val(a.read(), 8));
		lumo_println();
	});
}
