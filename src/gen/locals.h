// The variables of tasks, functions and named blocks, and the labels of named blocks.
//
// Verilog-2001 gives a variable declared in a task, a function or a named block static
// storage: one variable, kept from one call or pass to the next, shared by every caller (a
// recursive function's calls too) and reachable by its dotted name (`hist.count`, `ok.error`).
// Each is a plain member of the module's class, named
//     static_<scope>_..._<scope>_<name>
// after the task, function and named blocks around it, outermost first ("static_" is a
// generated prefix, which no Verilog name keeps). Only the variables of automatic tasks and
// functions stay locals of their C++ function. Such variables are no signals: they carry no
// event, and @* is not sensitive to them.
//
// A named block's label (the target of `disable`) is its name, or, for a second block of one
// name in the module (`outer1.inner`, `outer2.inner`), its path joined with '_': labels of one
// C++ function must differ.
#pragma once

#include <string>

#include "ir/nodes.h"

namespace gen {

// Names the module's static variables and block labels; once, before its analysis.
void name_scopes(VIR_ModuleDeclaration& module);

// The member name of a static variable or the label of a named block, by its declared name
// node; null for any other name.
const std::string* scope_name(const VIR_ModuleDeclaration* module, const VIR* id);

// The label of a named block (its C++ name).
std::string block_label(const VIR_BlockOfStatement& block);

// A variable of a task, function or named block that is a member of the module.
bool static_local(const VIR_Declaration* d);
// Declared in a task, function or named block (an argument too): no signal, no event.
bool local_variable(const VIR* d);
// A task, function or named block: the inner part of a dotted name, which C++ skips.
bool scope_part(const VIR* declaration);

// The member declarations of the static variables, with the values they start with.
int static_members(VIR_ModuleDeclaration& module, std::string& out, int indent);

}  // namespace gen
