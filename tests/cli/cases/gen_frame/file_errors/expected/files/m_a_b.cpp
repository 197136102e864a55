/******************************************************************
	m_a_b.cpp
	This file is generated from m_a.v by LUMO
	Do not edit: translate the Verilog source again instead.
*******************************************************************/

#include "m_a_b.h"
