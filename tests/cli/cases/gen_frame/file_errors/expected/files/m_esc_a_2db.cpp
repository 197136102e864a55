/******************************************************************
	m_esc_a_2db.cpp
	This file is generated from m.v by LUMO
	Do not edit: translate the Verilog source again instead.
*******************************************************************/

#include "m_esc_a_2db.h"
