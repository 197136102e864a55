/******************************************************************
	delays_scaled.cpp
	This file is generated from delays.v by LUMO
	Do not edit: translate the Verilog source again instead.
*******************************************************************/

#include "delays_scaled.h"
