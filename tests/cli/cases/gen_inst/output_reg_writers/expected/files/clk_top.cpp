/******************************************************************
	clk_top.cpp
	This file is generated from clk.v by LUMO
	Do not edit: translate the Verilog source again instead.
*******************************************************************/

#include "clk_top.h"
