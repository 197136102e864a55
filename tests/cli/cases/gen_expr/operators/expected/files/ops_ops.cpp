/******************************************************************
	ops_ops.cpp
	This file is generated from ops.v by LUMO
	Do not edit: translate the Verilog source again instead.
*******************************************************************/

#include "ops_ops.h"
#include "lumo_expr.h"

void ops::assign_process_g1_21() 
{
	g1 = a.read() - b.read() - c.read();
}

void ops::assign_process_g2_22() 
{
	g2 = a.read() - (b.read() - c.read());
}

void ops::assign_process_g3_23() 
{
	g3 = a.read() + (b.read() * c.read());
}

void ops::assign_process_g4_24() 
{
	g4 = (a.read() + b.read()) * c.read();
}

void ops::assign_process_g5_25() 
{
	g5 = (a.read() & b.read()) | (c.read() ^ a.read());
}

void ops::assign_process_g6_26() 
{
	g6 = ~(a.read() ^ b.read());
}

void ops::assign_process_g7_27() 
{
	g7 = (lumo_pow(a.read(),2)) + (c.read() / 4) + (b.read() % 3);
}

void ops::assign_process_g8_28() 
{
	g8 = (lumo_div(a.read(), b.read())) + (lumo_mod(a.read(), sc_uint<32>(c.read() + 1)));
}

void ops::assign_process_c1_30() 
{
	c1 = a.read() == b.read();
}

void ops::assign_process_c2_31() 
{
	c2 = (a.read() != b.read()) || (a.read() <= b.read());
}

void ops::assign_process_c3_32() 
{
	c3 = sc_uint<8>(b.read() - a.read()) != 156;
}

void ops::assign_process_c4_33() 
{
	c4 = sc_uint<8>(~(a.read())) == 0xed;
}

void ops::assign_process_c5_34() 
{
	c5 = sc_uint<8>(a.read() - b.read()) && !(sc_uint<8>(a.read() + b.read()));
}

void ops::assign_process_y_36() 
{
	y = sc_uint<8>(a.read() + b.read()) >> 1;
}

void ops::assign_process_z_37() 
{
	z = sc_uint<9>(a.read() + b.read()) >> 1;
}

void ops::assign_process_w_38() 
{
	w = a.read() << en.read();
}

void ops::assign_process_f_39() 
{
	f = !(en.read() ^ a.read()[0]);
}

void ops::assign_process_u1_41() 
{
	u1 = ~(a.read());
}

void ops::assign_process_u2_42() 
{
	u2 = ~(en.read());
}

void ops::assign_process_u3_43() 
{
	u3 = -(a.read());
}

void ops::assign_process_u4_44() 
{
	u4 = !(a.read());
}

void ops::assign_process_u5_45() 
{
	u5 = +(s.read());
}

void ops::assign_process_r1_46() 
{
	r1 = a.read().and_reduce();
}

void ops::assign_process_r2_47() 
{
	r2 = b.read().nor_reduce();
}

void ops::assign_process_r3_48() 
{
	r3 = sc_uint<8>(a.read() + b.read()).xor_reduce();
}

void ops::assign_process_r4_49() 
{
	r4 = sc_uint<4>(10).nand_reduce();
}

void ops::assign_process_r5_50() 
{
	r5 = sc_uint<1>(en.read()).or_reduce();
}

void ops::assign_process_r6_51() 
{
	r6 = sc_logic(t.read().xor_reduce()).to_bool();
}

void ops::assign_process_m1_53() 
{
	m1 = sc_uint<16>(s.read()) >> 2;
}

void ops::assign_process_m2_54() 
{
	m2 = s.read() >> 2;
}

void ops::assign_process_m3_55() 
{
	m3 = sc_uint<8>(s.read()) + a.read();
}
