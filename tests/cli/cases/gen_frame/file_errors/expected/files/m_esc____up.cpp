/******************************************************************
	m_esc____up.cpp
	This file is generated from m.v by LUMO
	Do not edit: translate the Verilog source again instead.
*******************************************************************/

#include "m_esc____up.h"
