// Parameters: the type a module's class holds each one in, its C++ type, and the values its
// declaration and the instances give it, converted to that type.
//
// A parameter's Verilog type (IEEE 1364-2001 12.2): a declared range gives the width (and
// `signed` the sign); integer is signed 32 bits, time unsigned 64; otherwise the parameter
// takes the width and sign of its final value, an instance's value included (`signed` still
// makes it signed). The class holds the value at that type: cut to its width, sign-extended
// when signed. Where the design's instances give an unranged parameter values of different
// widths, the width is a template parameter of its own (`lumo_width_<name>`) that each
// instance sets.
#pragma once

#include <functional>
#include <string>

#include "gen/expr_types.h"
#include "ir/nodes.h"

namespace gen {

// The Verilog type of a parameter as its module's class holds it.
ExprType parameter_value_type(const VIR_ParameterDeclaration& p);

// The C++ type of a parameter, ending in a blank ("int ", "unsigned ", "sc_dt::uint64 ",
// "double ", "sc_dt::sc_biguint<96> " beyond 64 bits).
std::string parameter_cpp_type(const VIR_ParameterDeclaration& p);
// Integral parameters of up to 64 bits can be template parameters; real, time and wider ones
// stay members.
bool is_template_parameter(const VIR_Declaration* p);
// A parameter wider than 64 bits: a big-integer member, set when the model starts.
bool is_big_parameter(const VIR_ParameterDeclaration& p);
// Parameters are template parameters unless -p makes all of them members.
bool templates_in_use();
// A parameter that is a template parameter of its module's class (not a local one, and
// templates in use): no member of the class.
bool is_instance_template_parameter(const VIR_Declaration* p);

// Writes value, given to parameter p (its default, or an instance's value written in the
// instantiating module's terms), as p's C++ type holds it: evaluated at a declared width, cut
// to the width, sign-extended when signed, and cast where C++ would refuse the conversion in a
// template argument. A constant expression. An instance's value is cut to a declared width in
// the terms of the instantiating module: width_terms rewrites a width text of p's module into
// them. Returns the value's failure.
int write_parameter_value(std::string& out, const VIR_ParameterDeclaration& p, VIR_Expression* value, int indent,
                          const std::function<std::string(const std::string&)>* width_terms = nullptr);

// A value written as a template parameter's default: in parentheses where a '>' in it would
// end the template head (W >> 1).
std::string template_default(const std::string& value);

// Whether each instance gives the parameter's width (lumo_width_<name>), and its name.
bool has_width_parameter(const VIR_ParameterDeclaration& p);
std::string width_parameter_name(const VIR_ParameterDeclaration& p);
// The width text of a value given to p (an instance's, or p's default), for its width parameter.
std::string given_width(VIR_Expression* value);

// Resolves the types of every module's parameters over the values its instances give them,
// once, before any text is written.
void resolve_parameter_types(VIR_List<VIR_Declaration>* units);

}  // namespace gen
