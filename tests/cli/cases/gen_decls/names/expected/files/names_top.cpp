/******************************************************************
	names_top.cpp
	This file is generated from names.v by LUMO
	Do not edit: translate the Verilog source again instead.
*******************************************************************/

#include "names_top.h"
