/******************************************************************
	decls_top.cpp
	This file is generated from decls.v by LUMO
	Do not edit: translate the Verilog source again instead.
*******************************************************************/

#include "decls_top.h"
