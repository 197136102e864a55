/******************************************************************
	whole_whole.cpp
	This file is generated from whole.v by LUMO
	Do not edit: translate the Verilog source again instead.
*******************************************************************/

#include "whole_whole.h"

void whole::always_process_7() 
{
	{ // begin of block: named
		a = d.read();
		b = a.read();
	} // end of block: named
	named:;
}

void whole::always_process_11() 
{
	while(1)
	{
		wait(5,SC_NS);
		c = ~(c.read());
	}
}

void whole::always_process_12() 
{
	a = d.read();
	a = b.read();
}

void whole::always_process_16() 
{
	sc_uint<8> c_tmp(c.read());
	c_tmp[0] = d.read()[0];
	c.write_part(c_tmp, 0, 0);
	c_tmp[1] = d.read()[1];
	c.write_part(c_tmp, 1, 1);
}

void whole::always_process_20() 
{
	while(1)
	{
		a = d.read();
		wait(1,SC_NS);
		b = a.read();
		wait();
	}
}

void whole::initial_process_24() 
{
	wait(10,SC_NS);
	a = 1;
	wait(5,SC_NS);
	b = 1;
}

void whole::initial_process_28() 
{
	a = 0;
	b = 0;
}

void whole::always_process_32() 
{
	if( d.read()[0] ) 
	{
		c = d.read();
	}
}
