/******************************************************************
	hier_leaf.cpp
	This file is generated from hier.v by LUMO
	Do not edit: translate the Verilog source again instead.
*******************************************************************/

#include "hier_leaf.h"
