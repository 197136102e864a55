// How declarations are represented in SystemC: their width attributes and their types.
#pragma once

#include <string>

#include "ir/nodes.h"

namespace gen {

// Computes width_text, wide, symbolic_width and lsb_offset of a declaration from its bounds,
// once: a declaration whose width_text is set keeps it. tri sets four_valued (tri nets).
void compute_width(VIR2SystemC_Declaration& decl, VIR_Expression* msb, VIR_Expression* lsb, bool tri,
                   int indent);

// The width of [first:second] as a C++ expression, first - second + 1, from the bounds' texts;
// the nodes say where a text needs parentheses to keep its meaning in the sum. A second bound
// of 0 or 1 folds away ([N-1:0] and [N:1] give N).
std::string width_expression(const VIR_Expression* first, const std::string& first_text,
                             const VIR_Expression* second, const std::string& second_text);
// The width of [a:b] in either order: width_expression with the literal bound second, or, for
// two bounds of parameters, |a - b| + 1 as a conditional.
std::string span_expression(const VIR_Expression* a, const std::string& a_text, const VIR_Expression* b,
                            const std::string& b_text);
// The text of a bound subtracted from an index (" - " and the bound, parenthesised if needed).
std::string minus_bound(const VIR_Expression* bound, const std::string& text);

// The forms a declaration's type is written in.
enum class TypeForm {
    plain,     // a member or local object: "sc_uint<8> "
    signal,    // a signal member: "sc_signal<sc_uint<8> >"
    argument,  // a task or function argument: "bool ", "sc_uint<8> "
};

// Who may write a signal: nets have one driving process; registers and variables are written
// by several (initial and always blocks), which the default policy of sc_signal forbids.
enum class Writers { one, many };

// The integer type of a width, ending in "> ": sc_uint/sc_int up to 64 bits, sc_biguint/
// sc_bigint above, lumo_uint/lumo_int (lumo_types.h) for a width that depends on parameters.
std::string integer_type(const std::string& width, bool wide, bool symbolic, bool is_signed);
// The same type without the trailing blank, for a cast or a value (`sc_uint<8>(...)`).
std::string integer_type_name(const std::string& width, bool wide, bool symbolic, bool is_signed);

// The type of a vector or scalar declaration with the given attributes. A symbolic width puts
// lumo_types.h on the module's include list.
std::string value_type(const VIR2SystemC_Declaration& decl, bool is_signed, TypeForm form,
                       Writers writers = Writers::one);

// The signal type of a resolved tri0 or tri1 net, which reads its pull where every driver
// leaves it at z (lumo_pulled_resolved, lumo_pulled_rv of lumo_nets.h, put on the module's
// include list); empty for any other net.
std::string pulled_net_type(const VIR2SystemC_Declaration& net, VR_NetType type, VIRCodeGen_Block* module_ptr);

// The type of an integer, time, real, realtime or event variable; empty for other types. A
// signal that blocking assignments write shows their writes at once (lumo_signal); one that
// several processes write keeps each one's writes (lumo_shared_signal).
std::string variable_cpp_type(VR_VariableType var, TypeForm form, bool at_once = false, bool shared = false);

// The port class of a module port ("sc_in<bool>", "sc_out_rv<4>"); empty for variable types
// that have no port form (real, realtime, event).
std::string port_type(const VIR2SystemC_Declaration& decl, VR_PortType dir, VR_VariableType var,
                      bool is_signed);

// The channel that an sc_main binds to a port of the top module: the signal that the port's
// class accepts ("sc_signal<bool>", "sc_signal_rv<4>", "sc_signal<int>"); value, when given,
// names the signal's value type (of a port whose width only the module's class knows).
std::string port_channel_type(const VIR2SystemC_Declaration& decl, VR_VariableType var, bool is_signed,
                              const std::string& value = "");

// The width text of a dimension [msb:lsb] of a memory: "256" or an expression of the bounds.
// Returns a bound's failure.
int dimension_width(std::string& out, VIR_Expression* msb, VIR_Expression* lsb, int indent);

// The value of a template parameter that a dotted name reads through instances (u.W, m.l.W),
// in the terms of the module where the name is written: each instance's value for it, from
// the innermost out. In parentheses.
std::string parameter_through_instances(const VIR_IdExpression& dotted);
// A text of the module that a dotted name reaches (a type of its parameters), in the terms of
// the module where the name is written.
std::string text_through_instances(const VIR_IdExpression& dotted, const std::string& text);
// Whether every part on a dotted name's path is an instance of a module of the design, a task,
// a function or a named block: text_through_instances then tells what the name reaches.
bool path_of_instances(const VIR_IdExpression& dotted);

// Marks the module of a declaration as using lumo_types.h (types of symbolic widths).
void use_width_types(VIRCodeGen_Block* module_ptr);

}  // namespace gen
