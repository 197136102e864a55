/******************************************************************
	prims_top.cpp
	This file is generated from prims.v by LUMO
	Do not edit: translate the Verilog source again instead.
*******************************************************************/

#include "prims_top.h"
