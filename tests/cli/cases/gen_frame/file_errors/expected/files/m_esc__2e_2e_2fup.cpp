/******************************************************************
	m_esc__2e_2e_2fup.cpp
	This file is generated from m.v by LUMO
	Do not edit: translate the Verilog source again instead.
*******************************************************************/

#include "m_esc__2e_2e_2fup.h"
