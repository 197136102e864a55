/******************************************************************
	b_second.cpp
	This file is generated from b.v by LUMO
	Do not edit: translate the Verilog source again instead.
*******************************************************************/

#include "b_second.h"
