/******************************************************************
	alu_alu.cpp
	This file is generated from alu.v by LUMO
	Do not edit: translate the Verilog source again instead.
*******************************************************************/

#include "alu_alu.h"
