/******************************************************************
	concat_concat.cpp
	This file is generated from concat.v by LUMO
	Do not edit: translate the Verilog source again instead.
*******************************************************************/

#include "concat_concat.h"
