/******************************************************************
	start_top.cpp
	This file is generated from start.v by LUMO
	Do not edit: translate the Verilog source again instead.
*******************************************************************/

#include "start_top.h"
