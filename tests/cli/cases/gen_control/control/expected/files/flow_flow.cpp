/******************************************************************
	flow_flow.cpp
	This file is generated from flow.v by LUMO
	Do not edit: translate the Verilog source again instead.
*******************************************************************/

#include "flow_flow.h"
