#include "frontend/build_frame.h"

#include <algorithm>
#include <type_traits>

#include "frontend/verilog_lexer.h"

namespace frame {

namespace {

// The largest replication count that is unrolled; a larger one stays a replicator.
constexpr long kMaxUnrolledCount = 65536;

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
    return v < radix ? v : -1;
}

int radix_of(VR_BaseType base) {
    switch (base) {
        case VR_BINARY_BASE: return 2;
        case VR_OCTAL_BASE: return 8;
        case VR_HEX_BASE: return 16;
        default: return 10;
    }
}

// Drops a list node after its elements have moved elsewhere.
template <class T>
void drop_emptied_list(VIR_List<T>* list) {
    if (!list) return;
    list->get_elements().clear();
    VIRBase::release(list);
}

}  // namespace

VIR_Identifier* identifier(const verilog_parser& p, const std::string& name) {
    auto* id = p.stamp(VIR_Identifier::get());
    id->set_name(name.c_str());
    return id;
}

std::string escaped_name(const std::string& lexer_text) {
    std::string name = "esc_" + (lexer_text.empty() ? std::string() : lexer_text.substr(1));
    if (name.size() > 4) name.pop_back();  // the white-space character that ended it
    for (char& c : name)
        if (!is_ascii_alnum(c)) c = '_';
    return name;
}

VIR_IdExpression* id_expression(const verilog_parser& p, VIR_Identifier* id) {
    auto* e = p.stamp(VIR_IdExpression::get());
    e->set_id(id);
    return e;
}

VIR_IdIndexed* id_indexed(const verilog_parser& p, VIR_Identifier* id, VIR_List<VIR_Expression>* indexes) {
    auto* e = p.stamp(VIR_IdIndexed::get());
    e->set_id(id);
    // The last index stands twice: as indx and as the last element of the list.
    if (indexes && indexes->size() > 0) e->set_indx(indexes->get_elements().back()->get_a_copy());
    e->set_indexes(indexes);
    return e;
}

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

VIR_LValue* chain_reference(VIR_LValue* head, VIR_LValue* tail) {
    if (!head) {
        vl_drop(tail);
        return nullptr;
    }
    VIR_LValue* last = head;
    while (last->get_next()) last = last->get_next();
    last->set_next(tail);
    return head;
}

VIR_List<VIR_Expression>* expression_list_add(VIR_List<VIR_Expression>* list, VIR_Expression* first,
                                              bool& reversed, bool goes_on) {
    if (!list) {
        vl_drop(first);
        reversed = false;
        return nullptr;
    }
    if (reversed)
        list->append_element_list(first);
    else
        list->prepend_element_list(first);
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

VIR_Expression* prefixed(const verilog_parser& p, VR_UnaryBinaryOpType op, VIR_Expression* operand) {
    if (operand && operand->get_kind() == VR_NUMBER_KIND && (op == VR_PLUS_UB || op == VR_MINUS_UB)) {
        auto* number = static_cast<VIR_Number*>(operand);
        if (op == VR_MINUS_UB)
            number->set_sign(number->get_sign() == VR_MINUS_UB ? VR_PLUS_UB : VR_MINUS_UB);
        else if (number->get_sign() == VR_NONE_UNARY)
            number->set_sign(VR_PLUS_UB);
        return number;
    }
    auto* e = p.stamp(VIR_UnaryExpression::get());
    e->set_unary_operator(op);
    // The operand field names a primary, but a parenthesised operand may be any expression.
    using Operand = std::remove_pointer_t<decltype(e->get_operand())>;
    e->set_operand(reinterpret_cast<Operand*>(static_cast<VIR_Expression*>(operand)));
    return e;
}

VIR_StringExpression* string_expression(const verilog_parser& p) {
    auto* e = p.stamp(VIR_StringExpression::get());
    e->set_str(p.lex().string_text().c_str());
    return e;
}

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
    return n;
}

VIR_RealNumber* real_number(const verilog_parser& p) {
    const std::string& text = p.lex().number_text();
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

VIR_Expression* parenthesised(VIR_MinTypMax* m) {
    if (!m || m->get_count() != 1) return m;
    VIR_Expression* inner = m->get_exp0() ? m->get_exp0()->get_a_copy() : nullptr;
    VIRBase::release(m);
    return inner;
}

VIR_Concatenation* concatenation(const verilog_parser& p, VIR_List<VIR_Expression>* exps) {
    auto* c = p.stamp(VIR_Concatenation::get());
    c->set_exps(exps);
    return c;
}

VIR_Concatenation* unstamped_concatenation(VIR_List<VIR_Expression>* exps) {
    auto* c = VIR_Concatenation::get();
    c->set_exps(exps);
    return c;
}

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
        if (n > kMaxUnrolledCount) return -1;
    }
    return count->get_sign() == VR_MINUS_UB ? 0 : n;
}

VIR_Concatenation* replication(VIR_Expression* count, VIR_List<VIR_Expression>* exps) {
    if (!exps) {
        vl_drop(count);
        return nullptr;
    }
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
    if (n == 0)
        vl_drop(exps);
    else
        drop_emptied_list(exps);
    vl_drop(count);
    return unstamped_concatenation(unrolled);
}

VIR_Concatenation* join_concatenations(VIR_Concatenation* first, VIR_Concatenation* item) {
    if (!item) return first;
    if (!first) return item;
    if (first->get_replicator()) {
        // The count stands for the first item only: that item becomes one element.
        first = unstamped_concatenation(vl_new_list<VIR_Expression>(first));
    }
    if (!first->get_exps()) first->set_exps(new VIR_List<VIR_Expression>());
    if (item->get_replicator()) {
        first->get_exps()->append_element_list(item);
        return first;
    }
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

VIR_IdExpression* system_name(VIR_Identifier* id) {
    if (!id) return nullptr;
    auto* e = VIR_IdExpression::get();
    e->set_id(id);
    return e;
}

}  // namespace frame
