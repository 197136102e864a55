// Binding the connections of module and primitive instances to the ports of the instantiated
// unit: the names instance members take, the include keys of instantiated units, and the
// signals that stand in for a connection where the parent's own signal cannot be bound.
#pragma once

#include <string>

#include "ir/nodes.h"

namespace gen {

// An empty connection (u(a, ), .b()): the name the parser gives it.
bool is_not_connected(const VIR_Expression* e);
// The net that elaboration declares for the empty connections of a module: nothing binds,
// drives or reads it (each empty connection gets a signal of its own), so it is not written.
bool is_not_connected_net(const VIR* decl);

// The SystemC value type of a declaration, as far as a binding compares and converts it.
struct ValueType {
    enum Class { none, boolean, logic, narrow, wide, vector4, integer, time };
    Class cls = none;
    std::string width;     // width text; a parameter expression when symbolic
    bool is_signed = false;
    bool symbolic = false;  // the width depends on parameters
};

// The value type of a declared port, net, register or variable; none for types that are not
// bound (real, time, event, strings). The declaration's width must have been computed.
ValueType value_type_of(const VIR_Declaration* decl);
// "bool", "sc_logic", "sc_uint<8>", "sc_bigint<70>", "sc_lv<4>", "int".
std::string type_text(const ValueType& t);
// value (of type from) as a value of type to, with Verilog's truncation and extension: the
// low bits are kept, and a signed source is sign-extended.
std::string convert(const std::string& value, const ValueType& from, const ValueType& to);

// A port of an instantiated module or primitive, seen from the instance.
struct BoundPort {
    const VIR_SignalDeclaration* decl = nullptr;  // null when the connection names no port
    std::string name;                             // the port's name
    ValueType type;                               // as the port's module declares it
    std::string channel;                          // the signal it binds to, with the instance's
                                                  // parameter values
    bool output = false;                          // an output or inout port
};

// Appends the signal that the port binds to: the connection's own binding text, or a signal of
// the module's temporaries when the connection is empty or a plain name of another type than
// the port's. member names the instance member, to name the temporaries; label is the
// instance's Verilog name, which a warning of a width mismatch names (the member when empty).
int bind_port(std::string& out, VIR_Expression* connection, const BoundPort& port, const std::string& member,
              VIRCodeGen_Block* module_ptr, int indent, const std::string& label = "");
// Appends a signal of its own for a port that no connection mentions.
void bind_open_port(std::string& out, const BoundPort& port, const std::string& member,
                    VIRCodeGen_Block* module_ptr);
// The analysis of a connection: the expression's own, then a plain name driven by a
// four-valued output port becomes four-valued itself.
void analyse_connection(VIR_Expression* connection, const VIR_SignalDeclaration* port, bool output, int indent);

// The direction declaration behind an entry of a port list, or null.
VIR_SignalDeclaration* port_declaration(VIR_Declaration* entry);
// Its name, or empty.
std::string port_name(VIR_Declaration* entry);

// Member names of a module's instances: labels are reserved, and generated names (unnamed
// gates, primitive instances) are made to differ from every name reserved or made before.
void reserve_member_name(VIRCodeGen_Block* module_ptr, const std::string& name);
std::string unique_member_name(VIRCodeGen_Block* module_ptr, const std::string& wanted);

// name with every lower-case letter a-z raised: the SystemC name of an instance member.
std::string upper_case(const std::string& name);

// Adds the header of an instantiated unit to the include list of the module that instantiates
// it, once: the unit's file stem, with the path from the module's folder when the unit's file
// lies in another folder.
void request_include(VIRCodeGen_Block* module_ptr, const VIR* unit);

}  // namespace gen
