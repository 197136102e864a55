/******************************************************************
	gates_majority.h
	This file is generated from gates.v by LUMO
	Do not edit: translate the Verilog source again instead.
*******************************************************************/

#ifndef _GATES_MAJORITY_H
#define _GATES_MAJORITY_H

#include "systemc.h"
//VIR not converted!

#endif
