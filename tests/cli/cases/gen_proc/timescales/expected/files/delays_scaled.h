/******************************************************************
	delays_scaled.h
	This file is generated from delays.v by LUMO
	Do not edit: translate the Verilog source again instead.
*******************************************************************/

#ifndef _DELAYS_SCALED_H
#define _DELAYS_SCALED_H

#include "systemc.h"

template<int P = 2>
SC_MODULE(scaled) 
{
	//Processes Declaration...
	void initial_process_5();

	//Constructor Declaration...
	SC_CTOR(scaled)
	{
		SC_THREAD(initial_process_5);
	}
};

template<int P>
void scaled<P>::initial_process_5() 
{
	wait(5*10,SC_NS);
	wait(P*10,SC_NS);
	wait((P + 1)*10,SC_NS);
}

#endif
