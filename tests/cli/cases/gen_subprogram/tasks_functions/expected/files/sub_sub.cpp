/******************************************************************
	sub_sub.cpp
	This file is generated from sub.v by LUMO
	Do not edit: translate the Verilog source again instead.
*******************************************************************/

#include "sub_sub.h"

sc_uint<8> sub::inc(sc_uint<8> v) 
{
	sc_uint<8> inc;

//VIR not converted!
#error VIR_Statement not converted!
#error VIR_Statement not converted!
	return inc;
}

sc_int<4> sub::neg(sc_int<4> v) 
{
	sc_int<4> neg;

#error VIR_Statement not converted!
#error VIR_Statement not converted!
	return neg;
}

bool sub::parity(sc_uint<8> v) 
{
	bool parity;

#error VIR_Statement not converted!
#error VIR_Statement not converted!
	return parity;
}

int sub::count(sc_uint<8> v) 
{
	int count;

#error VIR_Statement not converted!
#error VIR_Statement not converted!
	return count;
}

void sub::swap(sc_uint<8> x, sc_uint<8> &s, sc_uint<2> &n)
{
//VIR not converted!
#error VIR_Statement not converted!
#error VIR_Statement not converted!
}

void sub::tick()
{
#error VIR_Statement not converted!
#error VIR_Statement not converted!
}
#error VIR_Statement not converted!
#error VIR_Statement not converted!
