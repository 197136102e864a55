/******************************************************************
	top_top.cpp
	This file is generated from top.v by LUMO
	Do not edit: translate the Verilog source again instead.
*******************************************************************/

#include "top_top.h"
