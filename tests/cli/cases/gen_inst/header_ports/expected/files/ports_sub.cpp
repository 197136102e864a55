/******************************************************************
	ports_sub.cpp
	This file is generated from ports.v by LUMO
	Do not edit: translate the Verilog source again instead.
*******************************************************************/

#include "ports_sub.h"
