/******************************************************************
	a_first.cpp
	This file is generated from a.v by LUMO
	Do not edit: translate the Verilog source again instead.
*******************************************************************/

#include "a_first.h"
