/******************************************************************
	top_drive_z.h
	This file is generated from top.v by LUMO
	Do not edit: translate the Verilog source again instead.
*******************************************************************/

#ifndef _TOP_DRIVE_Z_H
#define _TOP_DRIVE_Z_H

#include "systemc.h"

SC_MODULE(drive_z) 
{
	//Interface Ports...
	sc_out_resolved	t;

	//Constructor Declaration...
	SC_CTOR(drive_z)
	{	}
};

#endif
