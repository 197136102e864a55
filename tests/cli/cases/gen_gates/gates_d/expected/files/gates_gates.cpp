/******************************************************************
	gates_gates.cpp
	This file is generated from gates.v by LUMO
	Do not edit: translate the Verilog source again instead.
*******************************************************************/

#include "gates_gates.h"
