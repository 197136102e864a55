/******************************************************************
	consts_leaf.cpp
	This file is generated from consts.v by LUMO
	Do not edit: translate the Verilog source again instead.
*******************************************************************/

#include "consts_leaf.h"
