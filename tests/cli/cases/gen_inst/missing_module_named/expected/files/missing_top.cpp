/******************************************************************
	missing_top.cpp
	This file is generated from missing.v by LUMO
	Do not edit: translate the Verilog source again instead.
*******************************************************************/

#include "missing_top.h"
