/******************************************************************
	tpl_tpl.cpp
	This file is generated from tpl.v by LUMO
	Do not edit: translate the Verilog source again instead.
*******************************************************************/

#include "tpl_tpl.h"
