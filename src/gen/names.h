// The C++ names of Verilog names: one fixed rule, applied wherever generated code writes a name.
//
// A Verilog name is written as it is unless C++ or the generated code could read it as
// something else. A C++ keyword or a name that systemc.h, the C library or the generated code
// itself uses (the table in names_gen.cpp) gets the suffix "_v" (new_v). A name with a prefix
// or suffix of the names that generation makes (q_tmp, edg_..., lumo_...), among them "v_" and
// "_v" themselves, and a member named like its module's class get "v_" before and "_v" after
// it, which keeps the mapping one-to-one. An escaped identifier (\cpuregs[13] ) becomes "esc_"
// and its characters, every one outside [A-Za-z0-9] written as '_' and two hex digits, so no
// two Verilog names meet in C++ and no Verilog name meets a generated one.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ir/nodes.h"

namespace gen {

// The C++ name of a Verilog name written inside module `module_name` (empty: none).
std::string cpp_name(std::string_view verilog_name, std::string_view module_name = std::string_view());

// The names of the design's modules and primitives: a member named like one of them (an
// instance `ram` of a module `dpram` beside a module `ram`) would hide that class, so it is
// marked as a member named like its own module is. Set before any name is written.
void set_unit_names(const std::vector<std::string>& names);

// The C++ name of a declared name, in the module that declares it.
std::string cpp_name(const VIR_Identifier* id);
// Keeps the names of a module's parameters, which a local of one of its tasks, functions or
// named blocks must not hide (see cpp_name). Set for every module before any name is written.
void index_parameter_names(VIR_ModuleDeclaration& module);

// The Verilog name of the module that module_ptr leads to; empty outside modules.
std::string enclosing_module_name(VIRCodeGen_Block* module_ptr);

// The name a reference writes: the C++ name of what it declares; a name that resolves to no
// declaration (system tasks and functions, the not-connected marker) as it stands.
std::string written_name(const VIR_IdExpression* e);

// The last part of a dotted name (dut.q: q); the reference itself when it has one part.
const VIR_IdExpression* last_part(const VIR_IdExpression* e);
// The declaration a reference names: that of its last part, so a dotted name (dut.q) gives
// the declaration inside the instance.
VIR_Declaration* named_declaration(const VIR_IdExpression* e);
// The C++ path of a reference: the written names of its parts joined by '.' (dut_v.q).
std::string reference_path(const VIR_IdExpression* e);

// The select that ends a dotted name (s.mem[3]: mem[3]), told the C++ path before it ("s."),
// which it writes before its vector's name; null when the name has one part or ends in a name.
VIR_IdExpression* dotted_select(const VIR_IdExpression* e);
// That path of a select; empty for a select that no dotted name leads to.
const std::string& select_path(const VIR_IdExpression& s);
// The dotted name that leads to a select; null for a select that no dotted name leads to.
const VIR_IdExpression* select_root(const VIR_IdExpression& s);

// The C++ name of a module or primitive (its class name).
std::string unit_cpp_name(const VIR_Declaration* unit);

// A text as the contents of a C string literal: quotes, backslashes and control characters
// escaped (labels of traced signals).
std::string c_string_text(const std::string& text);

}  // namespace gen
