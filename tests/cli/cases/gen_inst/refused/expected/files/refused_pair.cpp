/******************************************************************
	refused_pair.cpp
	This file is generated from refused.v by LUMO
	Do not edit: translate the Verilog source again instead.
*******************************************************************/

#include "refused_pair.h"
