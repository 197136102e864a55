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
// character that ended it last): "esc_" and the text without both, every character that is
// not an ASCII letter or digit turned into '_'.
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

}  // namespace frame
