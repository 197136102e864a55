/******************************************************************
	leaf_leaf.cpp
	This file is generated from leaf.v by LUMO
	Do not edit: translate the Verilog source again instead.
*******************************************************************/

#include "leaf_leaf.h"
