/******************************************************************
	gates_gates.h
	This file is generated from gates.v by LUMO
	Do not edit: translate the Verilog source again instead.
*******************************************************************/

#ifndef _GATES_GATES_H
#define _GATES_GATES_H

#include "systemc.h"
#include "lumo_gate.h"

template<int P = 2>
SC_MODULE(gates) 
{
	//Interface Ports...
	sc_out<bool>	y1;
	sc_out<bool>	y2;
	sc_out<bool>	y3;
	sc_out<bool>	y4;
	sc_out<bool>	y5;
	sc_out<bool>	y6;
	sc_out<bool>	o1;
	sc_out<bool>	o2;
	sc_out_resolved	z1;
	sc_out_resolved	z2;
	sc_out_resolved	z3;
	sc_out_resolved	z4;
	sc_out<sc_uint<4> >	wide;
	sc_in<bool>	a;
	sc_in<bool>	b;
	sc_in<bool>	c;
	sc_in<bool>	en;

	//Instantiated Modules Object Declaration...
	SC_AND2_IMP(a2,y1,a,b);
	SC_NAND3_IMP(n3,y2,a,b,c);
	SC_OR2_IMP(OR_10,y3,a,b);
	SC_OR2_IMP(OR_10_2,y4,b,c);
	SC_NOR2_IMP(n2,y5,a,b);
	SC_XOR3_IMP(x3,y6,a,b,c);
	SC_XNOR2_IMP(XNOR_13,y6,a,b);
	SC_XNOR2_IMP(XNOR_14,y6,b,a);
	SC_BUF2_IMP(b2,o1,o2,a);
	SC_NOT1_IMP(not_16,o1,b);
	SC_BUFIF0_IMP(t0,z1,a,en);
	SC_BUFIF1_IMP(t1,z2,b,en);
	SC_NOTIF0_IMP(NOTIF0_19,z3,a,en);
	SC_NOTIF1_IMP(t3,z4,c,en);
#error Output port can not be bound to more than one single bit!

	//Constructor Declaration...
	SC_CTOR(gates)
	{
		SC_AND2_DEC(a2,y1,a,b);

		SC_NAND3_DEC(n3,y2,a,b,c);

		SC_OR2_DEC(OR_10,y3,a,b);

		SC_OR2_DEC(OR_10_2,y4,b,c);

		SC_NOR2_DEC(n2,y5,a,b);

		SC_XOR3_DEC(x3,y6,a,b,c);

		SC_XNOR2_DEC(XNOR_13,y6,a,b);

		SC_XNOR2_DEC(XNOR_14,y6,b,a);

		SC_BUF2_DEC(b2,o1,o2,a);

		SC_NOT1_DEC(not_16,o1,b);

		SC_BUFIF0_DEC(t0,z1,a,en);

		SC_BUFIF1_DEC(t1,z2,b,en);

		SC_NOTIF0_DEC(NOTIF0_19,z3,a,en);

		SC_NOTIF1_DEC(t3,z4,c,en);
	}
};

#endif
