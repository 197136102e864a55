// Node building for the grammar rules of source text, modules, directives and expressions.
// The actions stay one line each; what takes a loop, a check or moves children between nodes
// lives here. Every node made here is stamped with the parser's current position unless its
// name says otherwise. A null argument (the value of an error production) is treated as
// nothing: a field set from it stays null, and no action dereferences it.
#pragma once

#include <string>

#include "frontend/verilog_parser.h"
#include "ir/nodes.h"

namespace frame {

// ---- Names ----
VIR_Identifier* identifier(const verilog_parser& p, const std::string& name);
// The name of an escaped identifier from the lexer's text (backslash first, the white-space
// character that ended it last): the text without the white space; without the backslash too
// when the text is a plain identifier (\cpu3 is cpu3).
std::string escaped_name(const std::string& lexer_text);

// ---- References ----
VIR_IdExpression* id_expression(const verilog_parser& p, VIR_Identifier* id);
VIR_IdIndexed* id_indexed(const verilog_parser& p, VIR_Identifier* id, VIR_List<VIR_Expression>* indexes);
VIR_IdVectored* id_vectored(const verilog_parser& p, VIR_Identifier* id, VIR_List<VIR_Expression>* indexes,
                            VIR_Expression* msb, long select_operator, VIR_Expression* lsb);
// a.b: b becomes the next part of a; the value is a.
VIR_LValue* chain_reference(VIR_LValue* head, VIR_LValue* tail);

// Appends element to list; a null list stays null (the element is dropped), a null element
// adds nothing.
template <class T>
VIR_List<T>* append(VIR_List<T>* list, T* element) {
    if (!list) {
        vl_drop(element);
        return nullptr;
    }
    list->append_element_list(element);
    return list;
}

// One more element in front of an expression list being reduced from its end. `reversed`
// says the list is kept last-first; `goes_on` that a further element follows at once. Turns
// the list round when it is complete and updates `reversed`.
VIR_List<VIR_Expression>* expression_list_add(VIR_List<VIR_Expression>* list, VIR_Expression* first,
                                              bool& reversed, bool goes_on);

// ---- Operators ----
VIR_BinaryExpression* binary(const verilog_parser& p, VIR_Expression* left, VR_UnaryBinaryOpType op,
                             VIR_Expression* right);
VIR_TrinaryExpression* trinary(const verilog_parser& p, VIR_Expression* condition, VIR_Expression* then_exp,
                               VIR_Expression* else_exp);
// A prefix operator before a primary: '+' or '-' before an integer literal goes into the
// literal's sign ('-' flips it, '+' keeps it); anything else makes a unary expression.
VIR_Expression* prefixed(const verilog_parser& p, VR_UnaryBinaryOpType op, VIR_Expression* operand);

// ---- Literals ----
VIR_StringExpression* string_expression(const verilog_parser& p);
// An integer literal from the lexer's number text (a based number).
VIR_Number* based_number(const verilog_parser& p);
VIR_RealNumber* real_number(const verilog_parser& p);
// An unsigned decimal literal; sign VR_NONE_UNARY leaves the literal's sign unset.
VIR_Number* time_literal(const verilog_parser& p, const std::string& digits, VR_UnaryBinaryOpType sign);

// ---- Parentheses, min:typ:max, concatenations ----
// count 3 for a triple, 1 for a single expression (e1 and e2 null).
VIR_MinTypMax* mintypmax(const verilog_parser& p, int count, VIR_Expression* e0, VIR_Expression* e1,
                         VIR_Expression* e2);
// The value of a parenthesised min:typ:max: its single expression, or the triple itself.
VIR_Expression* parenthesised(VIR_MinTypMax* m);
VIR_Concatenation* concatenation(const verilog_parser& p, VIR_List<VIR_Expression>* exps);
VIR_Concatenation* unstamped_concatenation(VIR_List<VIR_Expression>* exps);
// count{exps}: a literal count (a number that is plain digits of its base, at most 65536) is
// unrolled into the list; any other count stays as the concatenation's replicator.
VIR_Concatenation* replication(VIR_Expression* count, VIR_List<VIR_Expression>* exps);
// Items of a multiple concatenation after the first join the first item's list; an item that
// keeps a replicator joins as one nested element, and so does a first item with one.
VIR_Concatenation* join_concatenations(VIR_Concatenation* first, VIR_Concatenation* item);
// The count a replication is unrolled with, or -1 when the count must stay a replicator.
long replication_count(const VIR_Number* count);

// ---- Calls ----
VIR_FunctionCall* function_call(const verilog_parser& p, VIR_LValue* func, VIR_List<VIR_Expression>* actuals,
                                bool is_system);
// The unstamped reference that names a system function.
VIR_IdExpression* system_name(VIR_Identifier* id);

// ---- Source text and modules ----
VIR_SourceText* source_text(const verilog_parser& p, VIR_List<VIR_Declaration>* descriptions);

// Appends a description or module item unless the construct just reduced left no node
// (construct tag 3); either way the tag goes back to neutral. A null list is made anew.
// Such a construct's value is empty, and so are error values: the list refuses them. A node
// is never dropped: after a syntax error the tag can be left at 3 by a construct whose list
// rule recovery cut off, and the next description or item would otherwise be lost.
template <class T>
VIR_List<T>* append_unless_skipped(verilog_parser& p, VIR_List<T>* list, VIR* item) {
    if (!list) list = new VIR_List<T>();
    list->append_element_list(static_cast<T*>(item));
    p.last_construct_tag = VL_TAG_NEUTRAL;
    return list;
}
// The list of a first description: empty (the tag stays) when the construct left no node.
template <class T>
VIR_List<T>* first_unless_skipped(const verilog_parser& p, VIR* item) {
    auto* list = new VIR_List<T>();
    list->append_element_list(static_cast<T*>(item));
    return list;
}

VIR_ModuleDeclaration* module_declaration(const verilog_parser& p, bool is_macro, VIR_Identifier* name,
                                          VIR_List<VIR_Declaration>* parameters, VIR_List<VIR_Declaration>* ports,
                                          VIR_List<VIR>* items);
// A port-list entry: a reference, or a named port .name(reference).
VIR_PortDeclaration* port(const verilog_parser& p, VIR_Identifier* name, VIR_Expression* port_exp);
// Appends an entry to a module's port list. An entry written as a plain name right after an ANSI
// port declaration (`input clk, reset`) is one more port of that declaration (IEEE 1364-2001
// 12.3.4): it becomes a SignalDeclaration of that name with the direction, net type, variable
// type and signedness of the declaration before it and a copy of its range, at the entry's
// position. A null list stays null (the entry is dropped); a null entry adds nothing.
VIR_List<VIR_Declaration>* port_list_add(VIR_List<VIR_Declaration>* list, VIR_Declaration* entry);
// A task's or function's port list going on with a plain name after an ANSI port declaration
// (input [7:0] a, b): one more port of that declaration, stamped where the name was.
VIR_List<VIR_Declaration>* ansi_port_follows(const verilog_parser& p, VIR_List<VIR_Declaration>* list,
                                             VIR_Identifier* name);
VIR_Range* dimension(const verilog_parser& p, VIR_Expression* msb, VIR_Expression* lsb);
VIR_DefParam* defparam(const verilog_parser& p, VIR_LValue* lval, VIR_Expression* exp);

// ---- Parameters ----
VIR_ParameterDeclaration* param_assignment(const verilog_parser& p, VIR_Identifier* name, VIR_Expression* exp);
// The fields of a parameter statement on each of its declarations; every one shares the range
// bounds, and the statement's own references to them are dropped.
VIR_List<VIR_Declaration>* parameter_statement(VIR_List<VIR_Declaration>* params, bool is_local,
                                               VR_VariableType var_type, bool is_signed, VIR_Expression* msb,
                                               VIR_Expression* lsb);
// A parameter of a parameter port list; it takes the range bounds as they are.
VIR_ParameterDeclaration* parameter_port(VIR_ParameterDeclaration* param, VR_VariableType var_type, bool is_signed,
                                         VIR_Expression* msb, VIR_Expression* lsb);
// Appends an assignment written without 'parameter' to a parameter port list
// (`#(parameter A = 1, B = 2)`): it is one more parameter of the declaration before it and takes
// its type and signedness and a copy of its range. A null list stays null (the assignment is
// dropped); a null assignment adds nothing.
VIR_List<VIR_Declaration>* parameter_port_follows(VIR_List<VIR_Declaration>* list, VIR_ParameterDeclaration* param);

// ---- Port declarations ----
// What one port declaration statement sets on each port it declares; a field not set keeps
// the declaration's value from construction.
struct PortSpec {
    VR_PortType port_type = VR_NONE_PORT;
    bool sets_net_type = false;
    VR_NetType net_type = VR_NONE_NET;
    bool sets_var_type = false;
    VR_VariableType var_type = VR_NONE_VARIABLE;
    bool sets_signed = false;
    bool is_signed = false;
    VIR_Expression* msb = nullptr;
    VIR_Expression* lsb = nullptr;
};
PortSpec net_port(VR_PortType port_type, long net_type, bool is_signed, VIR_Expression* msb, VIR_Expression* lsb);
PortSpec var_port(VR_PortType port_type, long var_type, bool is_signed, VIR_Expression* msb, VIR_Expression* lsb);
// A variable type only: no sign, no range.
PortSpec typed_port(VR_PortType port_type, long var_type);
// One SignalDeclaration per name of the list, in order; the first takes the range bounds,
// the others share them. The name list node itself is dropped.
VIR_List<VIR_Declaration>* port_declarations(const verilog_parser& p, VIR_List<VIR_Identifier>* names,
                                             const PortSpec& spec);
VIR_SignalDeclaration* ansi_port(const verilog_parser& p, VIR_Identifier* name, const PortSpec& spec);
// The names of an output net: only a variable starts with a value, so a value written here is
// reported (once) and left out.
VIR_List<VIR_Identifier>* without_values(const verilog_parser& p, VIR_List<VIR_Identifier>* names);

// ---- Directives ----
// `default_nettype followed by a name: "none" selects no net type, any other name nothing.
void default_nettype_word(verilog_parser& p, VIR_Identifier* word);
// The timescale value's four words from its parts; the literals are dropped.
void timescale_value(vl_value& out, VIR* unit_literal, long unit, VIR* precision_literal, long precision);
// The time base a unit name stands for ("s" and "sec" both the second); an unknown name is reported.
VR_TimeBaseType time_unit(const verilog_parser& p, VIR_Identifier* name);

}  // namespace frame
