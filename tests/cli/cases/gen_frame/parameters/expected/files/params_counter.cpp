/******************************************************************
	params_counter.cpp
	This file is generated from params.v by LUMO
	Do not edit: translate the Verilog source again instead.
*******************************************************************/

#include "params_counter.h"
