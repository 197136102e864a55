// Helpers shared by the semantic checks: running the checks of optional children, the
// constant-expression and unreferenced-declaration tests, and the classifications of names
// and scopes that several families of checks use.
#pragma once

#include <string>

#include "elab/frame.h"
#include "elab/messages_checks.h"
#include "ir/cast.h"
#include "ir/nodes.h"

// Runs the node's checks; a null node is skipped.
inline void check_child(VIR* node) {
    if (node) node->semantic_chk();
}
// Runs the checks of every element in order; null elements and a null list are skipped.
template <class T>
void check_each(VIR_List<T>* list) {
    if (!list) return;
    for (T* element : *list) check_child(element);
}
template <class T>
std::size_t count_of(const VIR_List<T>* list) {
    return list ? list->size() : 0;
}

// An expression that must be constant: Error 2008 at it when it is not, then its own checks.
// A null expression is skipped.
void check_constant(VIR_Expression* e);
// A procedural delay control (`#(k + 1);`, `a = #d b;`) takes any expression: the checks of its
// values only, without the constant test of gate, net and continuous-assignment delays. A null
// delay is skipped.
void check_procedural_delay(VIR_DelayControl* delay);
// Warning 2007 for a declaration that no lookup found through another identifier. Nodes of
// other kinds, and declarations without a name, pass.
void check_referenced(VIR* node);
// Runs the checks of every element, each followed by its unreferenced-declaration warning;
// null elements and a null list are skipped.
template <class T>
void check_each_referenced(VIR_List<T>* list) {
    if (!list) return;
    for (T* element : *list) {
        if (!element) continue;
        element->semantic_chk();
        check_referenced(element);
    }
}

// The text of an identifier; empty for none.
std::string check_text(const VIR_Identifier* id);
// An identifier expression, bit select or part select.
bool is_name_reference(const VIR* e);
// The identifier a name reference is written with; null for other expressions.
VIR_Identifier* reference_id(VIR* e);
// The object an lvalue designates; null for other expressions and unresolved names.
VIR* target_of(VIR* e);

// The enclosing unit of a scope: blocks of statements are passed through; the function
// whose body the scope lies in, or null when the first other scope is not a function.
VIR_FunctionDeclaration* enclosing_function(VIRCodeGen_Block* scope);
// A module, parameter, task, function or primitive declaration, or a block of statements:
// things that cannot be assigned.
bool is_unassignable(const VIR* target);
// The formal arguments of a task or function: its direction declarations.
std::size_t formal_count(VIR_TaskDeclaration* task);
