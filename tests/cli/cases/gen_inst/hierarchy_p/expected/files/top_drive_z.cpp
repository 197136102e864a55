/******************************************************************
	top_drive_z.cpp
	This file is generated from top.v by LUMO
	Do not edit: translate the Verilog source again instead.
*******************************************************************/

#include "top_drive_z.h"
