/******************************************************************
	flow_flow.h
	This file is generated from flow.v by LUMO
	Do not edit: translate the Verilog source again instead.
*******************************************************************/

#ifndef _FLOW_FLOW_H
#define _FLOW_FLOW_H

#include "systemc.h"
#include "lumo_print.h"
#include "lumo_sched.h"

template<int P = 1>
SC_MODULE(flow) 
{
	//Interface Ports...
	sc_in<bool>	clk;
	sc_in<sc_uint<4> >	sel;

	//Internal Signals...
	sc_uint<4> 	y;
	int	i;

	//Variables of Tasks, Functions and Named Blocks...
	sc_uint<4> 	static_body_t{};

	//Processes Declaration...
	void always_process_8();
	void initial_process_34();
	void initial_process_37();

	//Constructor Declaration...
	SC_CTOR(flow)
	{
		SC_METHOD(always_process_8);
		sensitive << clk.pos();
		dont_initialize();

		SC_THREAD(initial_process_34);

		SC_THREAD(initial_process_37);
	}
};

template<int P>
void flow<P>::always_process_8() 
{
	{ // begin of block: body
		if( sel.read() ) 
		{
			y = 1;
		}
		else
		{
			if( P ) 
			{
				y = 2;
			}
			else
			{
				y = 3;
			}
		}
		switch( sel.read() )
		{
			case 0 : 
			case 1 : 
				y = 4;
				break;
			case 2 : 
				y = 5;
				break;
			default :
				y = 6;
				break;
		}
		{
			sc_uint<32> value = sel.read();
			if( value == sc_uint<32>(P) ) 
			{
				y = 7;
			}
			else if( value == 1 ) 
			{
				y = 8;
			}
		}
		// casez begin
		do
		{
			sc_uint<4> value = sel.read();

			if( (value & 10) == 8 ) 
			{
				y = 9;
				break;
			}
			if( (value & 12) == 4 || value == 3 ) 
			{
				y = 10;
				break;
			}
			// default
			{
				y = 0;
				break;
			}
		} while(0);
		// casez end
		// casex begin
		do
		{
			sc_uint<4> value = sel.read();

			if( (value & 1) == 1 ) 
			{
				y = 11;
				break;
			}
			if( (value & 0) == 0 ) 
			{
				y = 12;
				break;
			}
		} while(0);
		// casex end
		for(i = 0; i < 4; i = sc_int<32>(i + 1)) 
		{
			static_body_t = i;
		}
		for(long lumo_i_30=sel.read(); lumo_i_30>0; lumo_i_30--)
		{
			y = 1;
		}
		while(sel.read())
		{
			goto body;
		}
#error disable other: only a named block around this statement in its process can be disabled
	} // end of block: body
	body:;
}

template<int P>
void flow<P>::initial_process_34() 
{
	{ // begin of block: other
		wait(1,SC_NS);
	} // end of block: other
	other:;
}

template<int P>
void flow<P>::initial_process_37() 
{
	while(1)
	{
		{ // begin of block: loop
			wait(1,SC_NS);
			goto loop;
		} // end of block: loop
		loop:;
	}
	SC_FORK
		sc_spawn([&]() {
			wait(1,SC_NS);
			lumo_println("a");
		}),
		sc_spawn([&]() {
			wait(2,SC_NS);
			lumo_println("b");
		})
	SC_JOIN
	lumo_println("c");
	lumo_println("d");
}

#endif
