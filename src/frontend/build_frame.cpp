/*
 * Builds the syntax tree nodes for names, expressions, literals, modules, parameters and ports
 * while the grammar reduces. A builder takes a node, usually gives it the parser's position, and
 * fills it through setters that adopt the caller's references; a reference that finds no holder is
 * dropped, so each path must use up what it was given. Lists of ports and parameters grow entry by
 * entry, and an entry that is only a name takes its type and range from the entry before it, which
 * makes the order of calls matter. Concatenations are flattened as they grow, with small constant
 * replications unrolled first. VIRBase::release is called only on nodes already tested for null;
 * vl_drop also takes references that may be empty.
 */
#include "frontend/build_frame.h"

#include <algorithm>
#include <climits>
#include <type_traits>

#include "frontend/syntax_messages_frame.h"
#include "frontend/verilog_lexer.h"
#include "ir/copy.h"

namespace frame {

namespace {

// The largest replication count that is unrolled; a larger one stays a replicator.
constexpr long kMaxUnrolledCount = 65536;

// Range tests keep the answer independent of the locale, and a char with a negative value falls
// outside each range instead of being an invalid argument, as it would be for isalnum.
bool is_ascii_alnum(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// Value of one digit character in a base, or -1 when it is none of that base's digits.
int digit_value(char c, int radix) {
    int v = -1;
    if (c >= '0' && c <= '9')
        v = c - '0';
    else if (c >= 'a' && c <= 'f')
        v = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
        v = c - 'A' + 10;
    // A digit too large for the base is refused here: '9' gives 9, which is not below 8, so it is
    // -1 in octal. Characters such as x, z and _ still hold the initial -1 and pass through.
    return v < radix ? v : -1;
}

// A base other than the three listed counts as decimal.
int radix_of(VR_BaseType base) {
    switch (base) {
        case VR_BINARY_BASE: return 2;
        case VR_OCTAL_BASE: return 8;
        case VR_HEX_BASE: return 16;
        default: return 10;
    }
}

}  // namespace

VIR_Identifier* identifier(const verilog_parser& p, const std::string& name) {
    auto* id = p.stamp(VIR_Identifier::get());
    id->set_name(name.c_str());
    return id;
}

// The lexer text starts with the backslash and ends with the white space that closed the name.
// "\cpu3 " becomes cpu3, while "\a+b " becomes \a+b with its backslash put back. Text with nothing
// between the two ends gives a lone backslash.
std::string escaped_name(const std::string& lexer_text) {
    std::string text = lexer_text.size() > 1 ? lexer_text.substr(1) : std::string();
    if (!text.empty()) text.pop_back();  // the white-space character that ended it
    // \cpu3 is the name cpu3; any other escaped name keeps its backslash, so that it is told
    // apart from every plain name and from every other escaped name.
    bool simple = !text.empty() && !(text[0] >= '0' && text[0] <= '9') && text[0] != '$';
    // The first character was tested above because a digit or $ may stand inside a plain name but
    // may not begin one.
    for (char c : text)
        if (!is_ascii_alnum(c) && c != '_' && c != '$') simple = false;
    return simple ? text : "\\" + text;
}

VIR_IdExpression* id_expression(const verilog_parser& p, VIR_Identifier* id) {
    auto* e = p.stamp(VIR_IdExpression::get());
    e->set_id(id);
    return e;
}

// Without an index, indx is left unset. The extra reference is needed because the node and its
// list both hold the last index and each gives up its own.
VIR_IdIndexed* id_indexed(const verilog_parser& p, VIR_Identifier* id, VIR_List<VIR_Expression>* indexes) {
    auto* e = p.stamp(VIR_IdIndexed::get());
    e->set_id(id);
    // The last index stands twice: as indx and as the last element of the list.
    if (indexes && indexes->size() > 0) e->set_indx(indexes->get_elements().back()->get_a_copy());
    e->set_indexes(indexes);
    return e;
}

// The bounds are kept apart from the indexes, and unlike in id_indexed no index is stored a second
// time.
VIR_IdVectored* id_vectored(const verilog_parser& p, VIR_Identifier* id, VIR_List<VIR_Expression>* indexes,
                            VIR_Expression* msb, long select_operator, VIR_Expression* lsb) {
    auto* e = p.stamp(VIR_IdVectored::get());
    e->set_id(id);
    e->set_indexes(indexes);
    e->set_msb(msb);
    e->set_lsb(lsb);
    e->set_select_operator(static_cast<VR_RangeSelectOpType>(select_operator));
    return e;
}

// Joins the parts of a hierarchical name and returns its head. With no head there is nothing to
// hang the tail on, so the tail is dropped and the result is null.
VIR_LValue* chain_reference(VIR_LValue* head, VIR_LValue* tail) {
    if (!head) {
        vl_drop(tail);
        return nullptr;
    }
    // The head may already be a chain, as a.b is when c is added, so the tail goes after its last
    // part; setting it on the head itself would lose b.
    VIR_LValue* last = head;
    while (last->get_next()) last = last->get_next();
    last->set_next(tail);
    return head;
}

// Puts an element in front of those already in the list. While reversed is set the list is held
// back to front, so the new element is appended; for a, b, c the elements come in as c, b, a, and
// the call for a, with goes_on false, turns them round once. The caller must carry the flag from
// call to call with the list.
VIR_List<VIR_Expression>* expression_list_add(VIR_List<VIR_Expression>* list, VIR_Expression* first,
                                              bool& reversed, bool goes_on) {
    if (!list) {
        vl_drop(first);
        // The flag is cleared with the lost list, so that a list started afterwards is not turned
        // round by mistake.
        reversed = false;
        return nullptr;
    }
    if (reversed)
        list->append_element_list(first);
    else
        list->prepend_element_list(first);
    // Until this step runs the list is in the wrong order and must not be read as finished.
    if (reversed && !goes_on) {
        std::reverse(list->get_elements().begin(), list->get_elements().end());
        reversed = false;
    }
    return list;
}

VIR_BinaryExpression* binary(const verilog_parser& p, VIR_Expression* left, VR_UnaryBinaryOpType op,
                             VIR_Expression* right) {
    auto* e = p.stamp(VIR_BinaryExpression::get());
    e->set_left(left);
    e->set_binary_operator(op);
    e->set_right(right);
    return e;
}

VIR_TrinaryExpression* trinary(const verilog_parser& p, VIR_Expression* condition, VIR_Expression* then_exp,
                               VIR_Expression* else_exp) {
    auto* e = p.stamp(VIR_TrinaryExpression::get());
    e->set_if_exp(condition);
    e->set_then_exp(then_exp);
    e->set_else_exp(else_exp);
    return e;
}

// A sign in front of a number literal is folded into the literal, which keeps its own position;
// other operators and operands get a unary node.
VIR_Expression* prefixed(const verilog_parser& p, VR_UnaryBinaryOpType op, VIR_Expression* operand) {
    if (operand && operand->get_kind() == VR_NUMBER_KIND && (op == VR_PLUS_UB || op == VR_MINUS_UB)) {
        auto* number = static_cast<VIR_Number*>(operand);
        // Minus flips the sign, so 5 becomes -5 and a second minus makes it +5. Plus marks only an
        // unsigned literal and leaves -5 as it is.
        if (op == VR_MINUS_UB)
            number->set_sign(number->get_sign() == VR_MINUS_UB ? VR_PLUS_UB : VR_MINUS_UB);
        else if (number->get_sign() == VR_NONE_UNARY)
            number->set_sign(VR_PLUS_UB);
        return number;
    }
    auto* e = p.stamp(VIR_UnaryExpression::get());
    e->set_unary_operator(op);
    e->set_operand(operand);
    return e;
}

// The text is read from the lexer and not from an argument, so the call belongs to the reduction
// of that very string.
VIR_StringExpression* string_expression(const verilog_parser& p) {
    auto* e = p.stamp(VIR_StringExpression::get());
    e->set_str(p.lex().string_text().c_str());
    return e;
}

// Splits the lexer's current number text into size, base and digits. A part the splitter left null
// is not set, so the node keeps its default for it.
VIR_Number* based_number(const verilog_parser& p) {
    const std::string& text = p.lex().number_text();
    tag_Number_Parts_struct parts = verilog_parser::logical_number_displitter(text.c_str());
    auto* n = p.stamp(VIR_Number::get());
    if (parts.size) n->set_size(parts.size->c_str());
    if (parts.digits) n->set_digits(parts.digits->c_str());
    n->set_size_length(parts.size_length);
    n->set_digits_length(parts.digits_length);
    n->set_sign(static_cast<VR_UnaryBinaryOpType>(parts.sign));
    n->set_is_signed(parts.is_signed);
    n->set_base(static_cast<VR_BaseType>(parts.base));
    // This flag tells such a literal from the plain decimal one of time_literal, which leaves it
    // unset.
    n->set_based(true);
    return n;
}

VIR_RealNumber* real_number(const verilog_parser& p) {
    // Underscores only separate digits (1.000_001).
    std::string text = p.lex().number_text();
    // The underscores go before the split, so the parts, their lengths and the raw value all
    // describe the same text.
    text.erase(std::remove(text.begin(), text.end(), '_'), text.end());
    tag_Number_Parts_struct parts = verilog_parser::real_number_displitter(text.c_str());
    auto* n = p.stamp(VIR_RealNumber::get());
    if (parts.digits) n->set_digits(parts.digits->c_str());
    if (parts.exp_digits) n->set_exps(parts.exp_digits->c_str());
    if (parts.fraction_digits) n->set_decision(parts.fraction_digits->c_str());
    n->set_digits_length(parts.digits_length);
    n->set_exps_length(parts.exp_length);
    n->set_decision_length(parts.fraction_length);
    n->set_expsign(static_cast<VR_UnaryBinaryOpType>(parts.exp_sign));
    n->set_sign(static_cast<VR_UnaryBinaryOpType>(parts.sign));
    n->set_base(static_cast<VR_BaseType>(parts.base));
    n->set_rawValue(text.c_str());
    return n;
}

// Makes an unsized decimal number from the digits alone; VR_NONE_UNARY leaves the node's own
// default sign in place.
VIR_Number* time_literal(const verilog_parser& p, const std::string& digits, VR_UnaryBinaryOpType sign) {
    auto* n = p.stamp(VIR_Number::get());
    if (sign != VR_NONE_UNARY) n->set_sign(sign);
    std::string plain;  // underscores only separate digits (1_000)
    for (char c : digits)
        if (c != '_') plain += c;
    n->set_digits(plain.c_str());
    n->set_base(VR_DECIMAL_BASE);
    return n;
}

VIR_MinTypMax* mintypmax(const verilog_parser& p, int count, VIR_Expression* e0, VIR_Expression* e1,
                         VIR_Expression* e2) {
    auto* m = p.stamp(VIR_MinTypMax::get());
    m->set_count(count);
    m->set_exp0(e0);
    m->set_exp1(e1);
    m->set_exp2(e2);
    return m;
}

// Unwraps a parenthesised single expression, so (a) is just a. A node with any other count is
// returned as it is, and null stays null.
VIR_Expression* parenthesised(VIR_MinTypMax* m) {
    if (!m || m->get_count() != 1) return m;
    // The extra reference must be taken before the wrapper is released, since the wrapper's own
    // reference goes with it.
    VIR_Expression* inner = m->get_exp0() ? m->get_exp0()->get_a_copy() : nullptr;
    VIRBase::release(m);
    return inner;
}

VIR_Concatenation* concatenation(const verilog_parser& p, VIR_List<VIR_Expression>* exps) {
    auto* c = p.stamp(VIR_Concatenation::get());
    c->set_exps(exps);
    return c;
}

// For concatenations put together from others, which get no source position here.
VIR_Concatenation* unstamped_concatenation(VIR_List<VIR_Expression>* exps) {
    auto* c = VIR_Concatenation::get();
    c->set_exps(exps);
    return c;
}

// Gives the count to unroll, or -1 when the replication must stay as written: no digits, a digit
// outside the base such as x, or a value above the limit. Hexadecimal 1f runs through 1 to 1 * 16
// + 15 = 31.
long replication_count(const VIR_Number* count) {
    if (!count || count->get_kind() != VR_NUMBER_KIND) return -1;
    const char* digits = count->get_digits();
    if (!digits || !*digits) return -1;
    const int radix = radix_of(count->get_base());
    long n = 0;
    for (const char* c = digits; *c; ++c) {
        int v = digit_value(*c, radix);
        if (v < 0) return -1;
        n = n * radix + v;
        // Testing after each digit keeps n small however long the literal is: it never passes
        // 65536 * 16 + 15. A count of exactly 65536 is still accepted.
        if (n > kMaxUnrolledCount) return -1;
    }
    // A negative count gives zero copies, not -1, so the replication becomes an empty
    // concatenation.
    return count->get_sign() == VR_MINUS_UB ? 0 : n;
}

// With a usable constant count, {2{a, b}} becomes the list a, b, a, b and the count node is
// dropped. Otherwise the list is kept once and the count is attached as its replicator. Repeated
// elements are the same nodes with more references, so changing one copy changes them all.
VIR_Concatenation* replication(VIR_Expression* count, VIR_List<VIR_Expression>* exps) {
    if (!exps) {
        vl_drop(count);
        return nullptr;
    }
    // The kind is tested before the cast because the count may be any expression, such as a
    // parameter name.
    const long n = count && count->get_kind() == VR_NUMBER_KIND ? replication_count(static_cast<VIR_Number*>(count)) : -1;
    if (n < 0) {
        VIR_Concatenation* c = unstamped_concatenation(exps);
        c->set_replicator(count);
        return c;
    }
    // Each appearance holds a reference of its own: the first keeps the one the element came
    // with; with no appearance at all, that one is dropped.
    auto* unrolled = new VIR_List<VIR_Expression>();
    unrolled->get_elements().reserve(exps->size() * static_cast<size_t>(n));
    for (long k = 0; k < n; ++k)
        for (VIR_Expression* e : exps->get_elements()) unrolled->append_element_list(k == 0 ? e : e->get_a_copy());
    // At zero the elements still belong to the old list and must go with it; otherwise they have
    // moved to the new list and only the old list node may be released.
    if (n == 0)
        vl_drop(exps);
    else
        vl_release_emptied(exps);
    vl_drop(count);
    return unstamped_concatenation(unrolled);
}

// Adds the next item to a concatenation and returns the one to go on with, which may be a new
// node, so the caller must use the result. An unrolled {2{a}} followed by b gives the flat list a,
// a, b.
VIR_Concatenation* join_concatenations(VIR_Concatenation* first, VIR_Concatenation* item) {
    if (!item) return first;
    if (!first) return item;
    if (first->get_replicator()) {
        // The count stands for the first item only: that item becomes one element.
        first = unstamped_concatenation(vl_new_list<VIR_Expression>(first));
    }
    if (!first->get_exps()) first->set_exps(new VIR_List<VIR_Expression>());
    // A replicated item stays whole as one element; taking its elements out would lose the count.
    if (item->get_replicator()) {
        first->get_exps()->append_element_list(item);
        return first;
    }
    // The references move over without being counted again, so the old list is cleared before the
    // item is released; otherwise that release would give them up as well.
    if (VIR_List<VIR_Expression>* moved = item->get_exps()) {
        for (VIR_Expression* e : moved->get_elements()) first->get_exps()->append_element_list(e);
        moved->get_elements().clear();
    }
    VIRBase::release(item);
    return first;
}

VIR_FunctionCall* function_call(const verilog_parser& p, VIR_LValue* func, VIR_List<VIR_Expression>* actuals,
                                bool is_system) {
    auto* call = p.stamp(VIR_FunctionCall::get());
    call->set_func(func);
    call->set_actuals(actuals);
    call->set_IsSystem(is_system);
    return call;
}

// The reference to a system name carries no position of its own, and an empty name gives no node.
VIR_IdExpression* system_name(VIR_Identifier* id) {
    if (!id) return nullptr;
    auto* e = VIR_IdExpression::get();
    e->set_id(id);
    return e;
}

// ---- Source text and modules ----

VIR_SourceText* source_text(const verilog_parser& p, VIR_List<VIR_Declaration>* descriptions) {
    auto* root = p.stamp(VIR_SourceText::get());
    // An empty source still gets a list, so a reader of the tree need not test for null.
    root->set_description_list(descriptions ? descriptions : new VIR_List<VIR_Declaration>());
    return root;
}

VIR_ModuleDeclaration* module_declaration(const verilog_parser& p, bool is_macro, VIR_Identifier* name,
                                          VIR_List<VIR_Declaration>* parameters, VIR_List<VIR_Declaration>* ports,
                                          VIR_List<VIR>* items) {
    auto* m = p.stamp(VIR_ModuleDeclaration::get());
    m->set_is_macro(is_macro);
    m->set_name(name);
    m->set_list_of_parameters(parameters);
    m->set_list_of_ports(ports);
    m->set_other_items(items);
    // These are the values in force when the node is built; a timescale directive read later does
    // not reach this module.
    m->set_timescale({p.timescale_unit, p.timescale_unit_base}, {p.timescale_precision, p.timescale_precision_base});
    return m;
}

VIR_PortDeclaration* port(const verilog_parser& p, VIR_Identifier* name, VIR_Expression* port_exp) {
    auto* d = p.stamp(VIR_PortDeclaration::get());
    d->set_name(name);
    d->set_port_exp(port_exp);
    return d;
}

namespace {
// The name of a port-list entry written as a plain name (`reset`, not `b[0]`, `a.b` or `.x(a)`).
VIR_Identifier* plain_port_name(VIR_Declaration* entry) {
    auto* port = vir_cast<VIR_PortDeclaration>(entry);
    // An entry that already has a name is the .x(a) form. The tests below rule out b[0] by its
    // kind and a.b by its next part. The result still belongs to the entry, so a caller who keeps
    // it must take a reference.
    if (!port || port->get_name()) return nullptr;
    VIR_Expression* e = port->get_port_exp();
    if (!e || e->get_kind() != VR_ID_EXPRESSION_KIND) return nullptr;
    auto* ref = static_cast<VIR_IdExpression*>(e);
    return ref->get_next() ? nullptr : ref->get_id();
}
}  // namespace

namespace {
// One more port of the ANSI declaration `ansi`, named `name` (the caller's reference), with a
// range of its own, equal to that of `ansi`.
VIR_SignalDeclaration* port_like(VIR_SignalDeclaration* ansi, VIR_Identifier* name, int line, const char* file) {
    auto* d = VIR_SignalDeclaration::get();
    Set_LineFileName(d, line, const_cast<char*>(file));
    d->set_name(name);
    d->set_port_type(ansi->get_port_type());
    d->set_net_type(ansi->get_net_type());
    d->set_var_type(ansi->get_var_type());
    d->set_is_signed(ansi->get_is_signed());
    // Deep copies, not shared references, so a later change to one port's range does not reach its
    // neighbours.
    d->set_msb(vir_deep_copy_of(ansi->get_msb()));
    d->set_lsb(vir_deep_copy_of(ansi->get_lsb()));
    return d;
}

VIR_SignalDeclaration* last_ansi_port(VIR_List<VIR_Declaration>* list) {
    return list && list->size() ? vir_cast<VIR_SignalDeclaration>((*list)[list->size() - 1]) : nullptr;
}
}  // namespace

// For input [7:0] a, b the entry b comes in as a bare name and is replaced by a full declaration,
// input [7:0] b. That declaration is then the last in the list, so a following c takes its type in
// the same way. Other entries are appended unchanged.
VIR_List<VIR_Declaration>* port_list_add(VIR_List<VIR_Declaration>* list, VIR_Declaration* entry) {
    if (!list || !entry) return append(list, entry);
    VIR_SignalDeclaration* ansi = last_ansi_port(list);
    if (VIR_Identifier* name = ansi ? plain_port_name(entry) : nullptr) {
        // The name gets a reference of its own, and the line and file are read, before the entry
        // that holds them is dropped.
        VIR_SignalDeclaration* d = port_like(ansi, name->get_a_copy(), entry->get_line_number(), entry->get_file_name());
        vl_drop(entry);
        entry = d;
    }
    list->append_element_list(entry);
    return list;
}

// The same rule as in port_list_add for a name that comes in as an identifier, placed at the
// parser's current position. If the last entry is no ANSI port there is no type to take over, so
// the name is dropped and the list stays as it was.
VIR_List<VIR_Declaration>* ansi_port_follows(const verilog_parser& p, VIR_List<VIR_Declaration>* list,
                                             VIR_Identifier* name) {
    VIR_SignalDeclaration* ansi = last_ansi_port(list);
    if (!list || !ansi || !name) {
        vl_drop(name);
        return list;
    }
    list->append_element_list(port_like(ansi, name, p.line(), p.file()));
    return list;
}

VIR_Range* dimension(const verilog_parser& p, VIR_Expression* msb, VIR_Expression* lsb) {
    auto* r = p.stamp(VIR_Range::get());
    r->set_msb(msb);
    r->set_lsb(lsb);
    return r;
}

VIR_DefParam* defparam(const verilog_parser& p, VIR_LValue* lval, VIR_Expression* exp) {
    auto* d = p.stamp(VIR_DefParam::get());
    d->set_lval(lval);
    d->set_exp(exp);
    return d;
}

// ---- Parameters ----

VIR_ParameterDeclaration* param_assignment(const verilog_parser& p, VIR_Identifier* name, VIR_Expression* exp) {
    // Only the name and value are known here; parameter_statement or parameter_port fills in the
    // type, sign and range afterwards.
    auto* d = p.stamp(VIR_ParameterDeclaration::get());
    d->set_name(name);
    d->set_exp(exp);
    return d;
}

// Gives each parameter of one statement the same type and range. For parameter [3:0] A = 1, B = 2
// both hold the same two bound nodes, each through its own reference.
VIR_List<VIR_Declaration>* parameter_statement(VIR_List<VIR_Declaration>* params, bool is_local,
                                               VR_VariableType var_type, bool is_signed, VIR_Expression* msb,
                                               VIR_Expression* lsb) {
    if (params) {
        for (VIR_Declaration* d : params->get_elements()) {
            auto* param = vir_cast<VIR_ParameterDeclaration>(d);
            if (!param) continue;
            param->set_is_local(is_local);
            param->set_var_type(var_type);
            param->set_is_signed(is_signed);
            param->set_msb(msb ? msb->get_a_copy() : nullptr);
            param->set_lsb(lsb ? lsb->get_a_copy() : nullptr);
        }
    }
    // Every parameter took a new reference, so the caller's own are given up here, also when the
    // list is null or empty.
    vl_drop(msb);
    vl_drop(lsb);
    return params;
}

// Here the bounds are adopted, not shared, so the caller may not use them again. A missing
// parameter means they are dropped.
VIR_ParameterDeclaration* parameter_port(VIR_ParameterDeclaration* param, VR_VariableType var_type, bool is_signed,
                                         VIR_Expression* msb, VIR_Expression* lsb) {
    if (!param) {
        vl_drop(msb);
        vl_drop(lsb);
        return nullptr;
    }
    param->set_is_local(false);
    param->set_var_type(var_type);
    param->set_is_signed(is_signed);
    param->set_msb(msb);
    param->set_lsb(lsb);
    return param;
}

// In #(parameter [3:0] A = 1, B = 2) the entry B takes the type, sign and a deep copy of the range
// from A. Without a parameter before it, it gets no type, no sign and no range.
VIR_List<VIR_Declaration>* parameter_port_follows(VIR_List<VIR_Declaration>* list, VIR_ParameterDeclaration* param) {
    // The element type is spelled out because the list and the parameter would lead template
    // deduction to two different types.
    if (!list || !param) return append<VIR_Declaration>(list, param);
    auto* before = list->size() ? vir_cast<VIR_ParameterDeclaration>((*list)[list->size() - 1]) : nullptr;
    if (before)
        parameter_port(param, before->get_var_type(), before->get_is_signed(), vir_deep_copy_of(before->get_msb()),
                       vir_deep_copy_of(before->get_lsb()));
    else
        parameter_port(param, VR_NONE_VARIABLE, false, nullptr, nullptr);
    list->append_element_list(param);
    return list;
}

// ---- Port declarations ----

PortSpec net_port(VR_PortType port_type, long net_type, bool is_signed, VIR_Expression* msb, VIR_Expression* lsb) {
    // A PortSpec records which properties the source gave; the variable type is not marked here,
    // so signal leaves that field at the node's default.
    PortSpec s;
    s.port_type = port_type;
    s.sets_net_type = true;
    s.net_type = static_cast<VR_NetType>(net_type);
    s.sets_signed = true;
    s.is_signed = is_signed;
    s.msb = msb;
    s.lsb = lsb;
    return s;
}

PortSpec var_port(VR_PortType port_type, long var_type, bool is_signed, VIR_Expression* msb, VIR_Expression* lsb) {
    PortSpec s;
    s.port_type = port_type;
    s.sets_var_type = true;
    s.var_type = static_cast<VR_VariableType>(var_type);
    s.sets_signed = true;
    s.is_signed = is_signed;
    s.msb = msb;
    s.lsb = lsb;
    return s;
}

PortSpec typed_port(VR_PortType port_type, long var_type) {
    // Neither the net type nor the sign is marked, and no bounds are given, so those stay at their
    // defaults.
    PortSpec s;
    s.port_type = port_type;
    s.sets_var_type = true;
    s.var_type = static_cast<VR_VariableType>(var_type);
    return s;
}

namespace {
// Takes the bounds as separate arguments, not from the spec, because port_declarations must pass a
// new reference for each name after the first.
VIR_SignalDeclaration* signal(const verilog_parser& p, VIR_Identifier* name, const PortSpec& spec,
                              VIR_Expression* msb, VIR_Expression* lsb) {
    auto* d = p.stamp(VIR_SignalDeclaration::get());
    d->set_name(name);
    d->set_port_type(spec.port_type);
    if (spec.sets_net_type) d->set_net_type(spec.net_type);
    if (spec.sets_var_type) d->set_var_type(spec.var_type);
    if (spec.sets_signed) d->set_is_signed(spec.is_signed);
    d->set_msb(msb);
    d->set_lsb(lsb);
    return d;
}
}  // namespace

// Makes one declaration per name, in order. For input [7:0] a, b the first name takes the spec's
// own references to the bounds and b takes one more of each. The spec's bounds are used up and
// must not be passed on again.
VIR_List<VIR_Declaration>* port_declarations(const verilog_parser& p, VIR_List<VIR_Identifier>* names,
                                             const PortSpec& spec) {
    auto* decls = new VIR_List<VIR_Declaration>();
    bool first = true;
    if (names) {
        for (VIR_Identifier* name : names->get_elements()) {
            VIR_Expression* msb = spec.msb;
            VIR_Expression* lsb = spec.lsb;
            if (!first) {
                msb = msb ? msb->get_a_copy() : nullptr;
                lsb = lsb ? lsb->get_a_copy() : nullptr;
            }
            decls->append_element_list(signal(p, name, spec, msb, lsb));
            first = false;
        }
        // The names now belong to the declarations, so only the list node is left to release.
        vl_release_emptied(names);
    }
    if (first) {  // no name took the bounds
        vl_drop(spec.msb);
        vl_drop(spec.lsb);
    }
    return decls;
}

VIR_SignalDeclaration* ansi_port(const verilog_parser& p, VIR_Identifier* name, const PortSpec& spec) {
    return signal(p, name, spec, spec.msb, spec.lsb);
}

// Replaces each name that carries an initial value with a plain one at the same place and
// position, so the list keeps its length and order. The value goes with the old node, and the
// error is logged once per list, however many names had one.
VIR_List<VIR_Identifier>* without_values(const verilog_parser& p, VIR_List<VIR_Identifier>* names) {
    if (!names) return names;
    bool reported = false;
    for (VIR_Identifier*& name : names->get_elements()) {
        // The loop variable is a reference to the list slot, which lets the assignment below put
        // the new node in place.
        auto* with_value = vir_cast<VIR_RegisterIdentifier>(name);
        if (!with_value) continue;
        if (!reported) p.syntax_error(vl_msg::output_decl);
        reported = true;
        auto* plain = VIR_Identifier::get();
        Set_LineFileName(plain, with_value->get_line_number(), with_value->get_file_name());
        plain->set_name(with_value->get_name());
        VIRBase::release(with_value);
        name = plain;
    }
    return names;
}

// ---- Directives ----

void default_nettype_word(verilog_parser& p, VIR_Identifier* word) {
    // Only the word none has an effect; any other word leaves the default net type as it was.
    if (word && word->get_name() && std::string(word->get_name()) == "none") p.default_nettype = VR_NONE_NET;
    vl_drop(word);
}

namespace {
// The decimal value of a literal's digits, held at INT_MAX when larger.
long decimal_value(VIR* literal) {
    // Reading stops at the first character that is no digit, and a node that is no number, or has
    // no digits, gives 0.
    auto* n = vir_cast<VIR_Number>(literal);
    long v = 0;
    if (n && n->get_digits())
        for (const char* c = n->get_digits(); *c >= '0' && *c <= '9'; ++c) v = std::min(v * 10 + (*c - '0'), long{INT_MAX});
    return v;
}
}  // namespace

// Packs a timescale into one grammar value: 10ns / 1ps gives code 10, code1 the ns unit, code2 1
// and code3 the ps unit. The node field is emptied, as both literals are dropped once read.
void timescale_value(vl_value& out, VIR* unit_literal, long unit, VIR* precision_literal, long precision) {
    out.node = nullptr;
    out.code = decimal_value(unit_literal);
    out.code1 = unit;
    out.code2 = decimal_value(precision_literal);
    out.code3 = precision;
    vl_drop(unit_literal);
    vl_drop(precision_literal);
}

// Matching is exact, so NS in capitals is not known. An unknown or empty name logs an error and
// counts as ns, which lets the parse go on with a usable unit.
VR_TimeBaseType time_unit(const verilog_parser& p, VIR_Identifier* name) {
    static const struct {
        const char* word;
        VR_TimeBaseType base;
    } units[] = {{"s", VR_S_TB},  {"sec", VR_S_TB}, {"ms", VR_MS_TB}, {"us", VR_US_TB},
                 {"ns", VR_NS_TB}, {"ps", VR_PS_TB}, {"fs", VR_FS_TB}};
    // The text is copied before the drop, since it belongs to the node.
    const std::string word = name && name->get_name() ? name->get_name() : "";
    vl_drop(name);
    for (const auto& u : units)
        if (word == u.word) return u.base;
    p.syntax_error(vl_msg::time_unit);
    return VR_NS_TB;
}

}  // namespace frame
