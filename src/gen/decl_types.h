// How declarations are represented in SystemC: their width attributes and their types.
#pragma once

#include <string>

#include "ir/nodes.h"

namespace gen {

// Computes width_text, wide, symbolic_width and lsb_offset of a declaration from its bounds,
// once: a declaration whose width_text is set keeps it. tri sets four_valued (tri nets).
void compute_width(VIR2SystemC_Declaration& decl, VIR_Expression* msb, VIR_Expression* lsb, bool tri,
                   int indent);

// The forms a declaration's type is written in.
enum class TypeForm {
    plain,     // a member or local object: "sc_uint<8> "
    signal,    // a signal member: "sc_signal<sc_uint<8> >"
    argument,  // a task or function argument: "bool ", "sc_uint<8> "
};

// The type of a declaration with the given attributes; is_string is honoured for registers.
std::string value_type(const VIR2SystemC_Declaration& decl, bool is_signed, TypeForm form);

// The port class of a module port ("sc_in<bool>", "sc_out_rv<4>"); empty for variable types
// that have no port form.
std::string port_type(const VIR2SystemC_Declaration& decl, VR_PortType dir, VR_VariableType var,
                      bool is_signed);

// The channel that an sc_main binds to a port of the top module: the signal that the port's
// class accepts ("sc_signal<bool>", "sc_signal_rv<4>", "sc_signal<int>").
std::string port_channel_type(const VIR2SystemC_Declaration& decl, VR_VariableType var, bool is_signed);

// The width text of a dimension [msb:lsb] of a memory: "256" or an expression of the bounds.
// Returns a bound's failure.
int dimension_width(std::string& out, VIR_Expression* msb, VIR_Expression* lsb, int indent);

}  // namespace gen
