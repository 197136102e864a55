/******************************************************************
	cells_dff_cell.cpp
	This file is generated from cells.v by LUMO
	Do not edit: translate the Verilog source again instead.
*******************************************************************/

#include "cells_dff_cell.h"
#error VIR_SpecParamDeclaration not converted!

void dff_cell::always_process_6() 
{
	q = d.read();
}
#error SpecifyBlock is not supported.
