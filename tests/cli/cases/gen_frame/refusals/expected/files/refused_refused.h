/******************************************************************
	refused_refused.h
	This file is generated from refused.v by LUMO
	Do not edit: translate the Verilog source again instead.
*******************************************************************/

#ifndef _REFUSED_REFUSED_H
#define _REFUSED_REFUSED_H

#include "systemc.h"

SC_MODULE(refused) 
{
	//Interface Ports...
	sc_inout<bool>	a;
	sc_inout<bool>	b;
	sc_in<bool>	c;

	//Internal Signals...
#error VIR_ChargeStrength not converted!
#error VIR_StorageNetDeclaration not converted!
#error VIR_MOSSwitchInstantiation not converted!
#error VIR_PassEnSwitchInstantiation not converted!
#error VIR_CMOSSwitchInstantiation not converted!
#error VIR_PullGateInstantiation not converted!
#error VIR_GenerateInstantiation not converted!
#error VIR_GenerateInstantiation not converted!

	//Constructor Declaration...
	SC_CTOR(refused)
	{	}
};

#endif
