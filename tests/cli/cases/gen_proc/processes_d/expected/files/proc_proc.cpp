/******************************************************************
	proc_proc.cpp
	This file is generated from proc.v by LUMO
	Do not edit: translate the Verilog source again instead.
*******************************************************************/

#include "proc_proc.h"

void proc::always_process_13() 
{
qd.read()q}

void proc::always_process_14() 
{
rd.read()r}

void proc::always_process_15() 
{
srs}

void proc::always_process_16() 
{
flag1flag}

void proc::always_process_17() 
{
flag0flag}

void proc::always_process_18() 
{
rd.read()rsrs}

void proc::always_process_22() 
{
qd.read()q}

void proc::always_process_23() 
{
rd.read()r}

void proc::initial_process_24() 
{
flag0flag	go.notify();
flag1flag	lumo_println("waited");
}

void proc::initial_process_32() 
{
	lumo_println("method");
}
