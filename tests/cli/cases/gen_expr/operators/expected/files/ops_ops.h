/******************************************************************
	ops_ops.h
	This file is generated from ops.v by LUMO
	Do not edit: translate the Verilog source again instead.
*******************************************************************/

#ifndef _OPS_OPS_H
#define _OPS_OPS_H

#include "systemc.h"

SC_MODULE(ops) 
{
	//Interface Ports...
	sc_in<sc_uint<8> >	a;
	sc_in<sc_uint<8> >	b;
	sc_in<sc_uint<8> >	c;
	sc_in<sc_int<8> >	s;
	sc_in<bool>	en;
	sc_inout_rv<8>	t;
	sc_out<sc_uint<8> >	y;
	sc_out<sc_uint<9> >	z;
	sc_out<sc_uint<16> >	w;
	sc_out<bool>	f;

	//Internal Signals...
	sc_signal<sc_uint<8> >	g1;
	sc_signal<sc_uint<8> >	g2;
	sc_signal<sc_uint<8> >	g3;
	sc_signal<sc_uint<8> >	g4;
	sc_signal<sc_uint<8> >	g5;
	sc_signal<sc_uint<8> >	g6;
	sc_signal<sc_uint<8> >	g7;
	sc_signal<sc_uint<8> >	g8;
	sc_signal<bool>	c1;
	sc_signal<bool>	c2;
	sc_signal<bool>	c3;
	sc_signal<bool>	c4;
	sc_signal<bool>	c5;
	sc_signal<bool>	r1;
	sc_signal<bool>	r2;
	sc_signal<bool>	r3;
	sc_signal<bool>	r4;
	sc_signal<bool>	r5;
	sc_signal<bool>	r6;
	sc_signal<sc_uint<8> >	u1;
	sc_signal<sc_uint<8> >	u2;
	sc_signal<sc_uint<8> >	u3;
	sc_signal<sc_uint<8> >	u4;
	sc_signal<sc_uint<8> >	u5;
	sc_signal<sc_uint<16> >	m1;
	sc_signal<sc_uint<16> >	m2;
	sc_signal<sc_uint<16> >	m3;

	//Processes Declaration...
	void assign_process_g1_21();
	void assign_process_g2_22();
	void assign_process_g3_23();
	void assign_process_g4_24();
	void assign_process_g5_25();
	void assign_process_g6_26();
	void assign_process_g7_27();
	void assign_process_g8_28();
	void assign_process_c1_30();
	void assign_process_c2_31();
	void assign_process_c3_32();
	void assign_process_c4_33();
	void assign_process_c5_34();
	void assign_process_y_36();
	void assign_process_z_37();
	void assign_process_w_38();
	void assign_process_f_39();
	void assign_process_u1_41();
	void assign_process_u2_42();
	void assign_process_u3_43();
	void assign_process_u4_44();
	void assign_process_u5_45();
	void assign_process_r1_46();
	void assign_process_r2_47();
	void assign_process_r3_48();
	void assign_process_r4_49();
	void assign_process_r5_50();
	void assign_process_r6_51();
	void assign_process_m1_53();
	void assign_process_m2_54();
	void assign_process_m3_55();

	//Constructor Declaration...
	SC_CTOR(ops)
	{
		SC_METHOD(assign_process_g1_21);
		sensitive << a << b << c;

		SC_METHOD(assign_process_g2_22);
		sensitive << a << b << c;

		SC_METHOD(assign_process_g3_23);
		sensitive << a << b << c;

		SC_METHOD(assign_process_g4_24);
		sensitive << a << b << c;

		SC_METHOD(assign_process_g5_25);
		sensitive << a << b << c;

		SC_METHOD(assign_process_g6_26);
		sensitive << a << b;

		SC_METHOD(assign_process_g7_27);
		sensitive << a << c << b;

		SC_METHOD(assign_process_g8_28);
		sensitive << a << b << c;

		SC_METHOD(assign_process_c1_30);
		sensitive << a << b;

		SC_METHOD(assign_process_c2_31);
		sensitive << a << b;

		SC_METHOD(assign_process_c3_32);
		sensitive << b << a;

		SC_METHOD(assign_process_c4_33);
		sensitive << a;

		SC_METHOD(assign_process_c5_34);
		sensitive << a << b;

		SC_METHOD(assign_process_y_36);
		sensitive << a << b;

		SC_METHOD(assign_process_z_37);
		sensitive << a << b;

		SC_METHOD(assign_process_w_38);
		sensitive << a << en;

		SC_METHOD(assign_process_f_39);
		sensitive << en << a;

		SC_METHOD(assign_process_u1_41);
		sensitive << a;

		SC_METHOD(assign_process_u2_42);
		sensitive << en;

		SC_METHOD(assign_process_u3_43);
		sensitive << a;

		SC_METHOD(assign_process_u4_44);
		sensitive << a;

		SC_METHOD(assign_process_u5_45);
		sensitive << s;

		SC_METHOD(assign_process_r1_46);
		sensitive << a;

		SC_METHOD(assign_process_r2_47);
		sensitive << b;

		SC_METHOD(assign_process_r3_48);
		sensitive << a << b;

		SC_METHOD(assign_process_r4_49);

		SC_METHOD(assign_process_r5_50);
		sensitive << en;

		SC_METHOD(assign_process_r6_51);
		sensitive << t;

		SC_METHOD(assign_process_m1_53);
		sensitive << s;

		SC_METHOD(assign_process_m2_54);
		sensitive << s;

		SC_METHOD(assign_process_m3_55);
		sensitive << s << a;
	}
};

#endif
