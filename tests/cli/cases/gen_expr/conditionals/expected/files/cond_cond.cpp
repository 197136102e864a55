/******************************************************************
	cond_cond.cpp
	This file is generated from cond.v by LUMO
	Do not edit: translate the Verilog source again instead.
*******************************************************************/

#include "cond_cond.h"

void cond::assign_process_driven_16() 
{
	if( s.read() )
	{
		driven = a.read();
	}
	else
	{
		driven = n.read();
	};
}

void cond::assign_process_x_18() 
{
	if( s.read() )
	{
		x = a.read();
	}
	else
	{
		x = b.read();
	};
}

void cond::assign_process_y_19() 
{
	if( s.read() )
	{
		if( r.read() )
		{
			y = a.read();
		}
		else
		{
			y = b.read();
		};
	}
	else
	{
		y = 0x55;
	};
}

void cond::assign_process_v_20() 
{
	if( s.read() )
	{
		v = sc_uint<9>(a.read() + b.read()) >> 1;
	}
	else
	{
		v = a.read();
	};
}

void cond::assign_process_same_21() 
{
	same = (s.read() ? a.read() : b.read()) + 1;
}

void cond::assign_process_mixed_22() 
{
	mixed = (s.read() ? sc_uint<8>(a.read()) : sc_uint<8>(n.read())) >> 1;
}

void cond::assign_process_literal_23() 
{
	literal = (s.read() ? sc_uint<32>(a.read()) : sc_uint<32>(0)) & b.read();
}

void cond::assign_process_bus_24() 
{
	if( s.read() )
	{
		bus = a.read();
	}
	else
	{
		bus = "zzzzzzzz";
	};
}

void cond::assign_process_q_25() 
{
	if( r.read() )
	{
		q = (sc_logic)s.read();
	}
	else
	{
		q = (sc_logic)'z';
	};
}
