/******************************************************************
	assigns_scaled.cpp
	This file is generated from assigns.v by LUMO
	Do not edit: translate the Verilog source again instead.
*******************************************************************/

#include "assigns_scaled.h"
