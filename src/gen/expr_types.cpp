#include "gen/expr_types.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unordered_map>

#include "gen/decl_types.h"
#include "gen/expr_texts.h"
#include "gen/gen.h"
#include "gen/names.h"
#include "gen/params.h"
#include "gen/literals.h"
#include "gen/selects.h"
#include "ir/cast.h"

namespace gen {

using expr::Region;
using sc_uint64 = unsigned long long;
using gen_text::BinaryClass;
using gen_text::UnaryClass;

// ---- Widths -----------------------------------------------------------------------------

BitWidth BitWidth::of(long n) {
    BitWidth w;
    w.bits = n;
    w.text = std::to_string(n);
    return w;
}

BitWidth BitWidth::symbolic(std::string text) {
    bool digits = !text.empty();
    for (char c : text) digits = digits && c >= '0' && c <= '9';
    if (digits) return of(read_decimal(text));
    BitWidth w;
    w.text = std::move(text);
    return w;
}

namespace {
// Whether text is "<n> + <base>" or "<base> + <n>" for a number n.
bool adds_bits(const std::string& text, const std::string& base) {
    const std::string plus = " + ";
    if (text.size() <= base.size() + plus.size()) return false;
    const std::size_t n = text.size() - base.size() - plus.size();
    auto digits = [](const std::string& d) {
        return !d.empty() && d.find_first_not_of("0123456789") == std::string::npos;
    };
    if (text.compare(n, std::string::npos, plus + base) == 0 && digits(text.substr(0, n))) return true;
    return text.compare(0, base.size() + plus.size(), base + plus) == 0 && digits(text.substr(base.size() + plus.size()));
}

// Whether text is "(<base> > <n> ? <base> : <n>)" for a number n of at most 64: the wider of
// base and a width that C++ computes in 64 bits anyway.
bool max_with_bits(const std::string& text, const std::string& base) {
    const std::string head = "(" + base + " > ";
    if (text.compare(0, head.size(), head) != 0) return false;
    const std::size_t q = text.find(" ? ", head.size());
    if (q == std::string::npos) return false;
    const std::string n = text.substr(head.size(), q - head.size());
    if (n.empty() || n.size() > 2 || n.find_first_not_of("0123456789") != std::string::npos || std::stoi(n) > 64)
        return false;
    return text.compare(q, std::string::npos, " ? " + base + " : " + n + ")") == 0;
}
}  // namespace

BitWidth wider(const BitWidth& a, const BitWidth& b) {
    if (!a.known()) return b;
    if (!b.known()) return a;
    if (max_with_bits(b.text, a.text)) return b;
    if (max_with_bits(a.text, b.text)) return a;
    // Every width is one bit or more, and a width plus a number of bits is the wider.
    if (a.bits == 1 || adds_bits(b.text, a.text)) return b;
    if (b.bits == 1 || adds_bits(a.text, b.text)) return a;
    if (a.bits && b.bits) return a.bits >= b.bits ? a : b;
    if (a.text == b.text) return a;
    return BitWidth::symbolic("(" + a.text + " > " + b.text + " ? " + a.text + " : " + b.text + ")");
}

namespace {

// Which of two widths is wider is known: both literal, or the same text.
bool surely_not_wider(const BitWidth& a, const BitWidth& b) {
    if (a.bits && b.bits) return a.bits <= b.bits;
    return a.text == b.text;
}

BitWidth sum(const BitWidth& a, const BitWidth& b) {
    if (!a.known() || !b.known()) return {};
    if (a.bits && b.bits) return BitWidth::of(a.bits + b.bits);
    return BitWidth::symbolic(a.text + " + " + b.text);
}

// ---- The memo of one outermost expression ----------------------------------------------

struct Memo {
    int depth = 0;
    std::unordered_map<const VIR*, ExprType> types;
    std::unordered_map<const VIR*, bool> clean;
    std::unordered_map<const VIR*, CppType> written;  // what operators wrote
    const VIR* pending_node = nullptr;  // the operand a parent is about to write, and its region
    Region pending;
    const VIR* target_node = nullptr;  // the conditional an owner assigns as if/else, and its target
    AssignTarget target;
    int operator_depth = 0;     // operators being written around the current operand
    const VIR* sign_blind = nullptr;  // read for its value alone (a condition, an exponent, a count)
};
// Each generation worker writes its own expressions.
thread_local Memo memo;

template <class Map>
void forget(Map& m) {
    if (m.empty()) return;
    if (m.bucket_count() > 1024)
        m = Map();  // clearing a map once grown large costs its whole bucket array every time
    else
        m.clear();
}

// ---- Declarations ----------------------------------------------------------------------

bool is_number(const VIR* e) { return e && e->get_kind() == VR_NUMBER_KIND; }

BitWidth width_of_bounds(VIR_Expression* msb, VIR_Expression* lsb) {
    if (!msb || !lsb) return BitWidth::of(1);
    std::string text;
    dimension_width(text, msb, lsb, 0);
    return BitWidth::symbolic(text);
}

BitWidth declared_width(const VIR2SystemC_Declaration& d, VIR_Expression* msb, VIR_Expression* lsb) {
    return d.width_text.empty() ? width_of_bounds(msb, lsb) : BitWidth::symbolic(d.width_text);
}

// A net, reg or port of bits: sc_uint, sc_int, bool or a four-valued type.
ExprType bits_type(const VIR2SystemC_Declaration& d, VIR_Expression* msb, VIR_Expression* lsb, bool is_signed) {
    ExprType t;
    t.width = declared_width(d, msb, lsb);
    t.is_signed = is_signed;
    t.native_signed = is_signed && !d.four_valued && t.width.bits != 1;
    return t;
}

ExprType variable_type(VR_VariableType v, bool is_signed) {
    ExprType t;
    switch (v) {
    case VR_INTEGER_VARIABLE:
        t.width = BitWidth::of(32);
        t.is_signed = t.native_signed = true;
        break;
    case VR_TIME_VARIABLE:
        t.width = BitWidth::of(64);
        break;
    case VR_REAL_VARIABLE:
    case VR_REALTIME_VARIABLE:
        t.is_real = true;
        break;
    default:
        t.is_signed = is_signed;
        break;
    }
    return t;
}

ExprType parameter_type(const VIR_ParameterDeclaration& p) { return parameter_value_type(p); }

ExprType function_type(const VIR_FunctionDeclaration& f) {
    ExprType t;
    switch (f.get_ret_type()) {
    case VR_INTEGER_RET:
        return variable_type(VR_INTEGER_VARIABLE, true);
    case VR_REAL_RET:
    case VR_REALTIME_RET:
        t.is_real = true;
        return t;
    case VR_TIME_RET:
        t.width = BitWidth::of(64);
        return t;
    default:
        return bits_type(f, f.get_rmsb(), f.get_rlsb(), f.get_is_signed());
    }
}

// ---- Expressions -------------------------------------------------------------------------

ExprType number_type(const VIR_Number& n) {
    ExprType t;
    // A plain decimal literal is a signed integer, and written as one.
    const bool plain_decimal = !n.get_size() && n.get_base() == VR_DECIMAL_BASE && !n.get_based();
    t.width = BitWidth::of(literal_width(n));
    t.is_signed = n.get_is_signed() || plain_decimal;
    t.native_signed = plain_decimal;
    return t;
}

// A bound's value, when it is a literal (8'h07 is 7).
bool literal_bound(const VIR_Expression* e, long long& v) {
    auto* n = vir_cast<VIR_Number>(e);
    return n && n->get_kind() == VR_NUMBER_KIND && literal_value(*n, v);
}

ExprType part_select_type(const VIR_IdVectored& s) {
    ExprType t;
    VIR_Expression* msb = s.get_msb();
    VIR_Expression* lsb = s.get_lsb();
    long long m = 0, l = 0;
    if (s.get_select_operator() == VR_PLUSCOLON_RSOP || s.get_select_operator() == VR_MINUSCOLON_RSOP) {
        // The second bound is the width.
        if (literal_bound(lsb, l)) return ExprType{BitWidth::of(l)};
        std::string text;
        if (lsb) lsb->generate_cpp(text, VR_RVALUE_GEN, 0, no_list());
        t.width = BitWidth::symbolic("(" + text + ")");
    } else if (literal_bound(msb, m) && literal_bound(lsb, l)) {
        t.width = BitWidth::of((m > l ? m - l : l - m) + 1);
    } else if (msb && lsb) {
        // msb - lsb + 1 in a descending vector, lsb - msb + 1 in an ascending one ([0:N-1]).
        long long dm = 0, dl = 0;
        const bool ascending = (literal_bound(s.get_decl_msb(), dm) && literal_bound(s.get_decl_lsb(), dl) && dm < dl) ||
                               (literal_bound(s.get_decl_msb(), dm) && dm == 0 && !is_number(s.get_decl_lsb()));
        std::string mt, lt;
        msb->generate_cpp(mt, VR_RVALUE_GEN, 0, no_list());
        lsb->generate_cpp(lt, VR_RVALUE_GEN, 0, no_list());
        // Bounds of parameters in a vector whose own bounds are: either order.
        const bool unknown = s.get_decl_msb() && s.get_decl_lsb() && !is_number(s.get_decl_msb()) &&
                             !is_number(s.get_decl_lsb()) && !is_number(msb) && !is_number(lsb);
        t.width = BitWidth::symbolic(unknown     ? span_expression(msb, mt, lsb, lt)
                                     : ascending ? width_expression(lsb, lt, msb, mt)
                                                 : width_expression(msb, mt, lsb, lt));
    }
    return t;
}

ExprType select_type(const VIR_IdIndexed& s) {
    if (!s.get_is_memory_select()) return ExprType{BitWidth::of(1)};
    ExprType t = type_of_declaration(s.get_declaration());
    return t;
}

ExprType concatenation_type(const VIR_Concatenation& c) {
    ExprType t;
    t.width = BitWidth::of(0);
    bool first = true;
    if (c.get_exps())
        for (VIR_Expression* part : *c.get_exps()) {
            BitWidth w = type_of(part).width;
            t.width = first ? w : sum(t.width, w);
            first = false;
        }
    if (first) return ExprType{};
    if (VIR_Expression* count = c.get_replicator()) {
        std::string text;
        count->generate_cpp(text, VR_RVALUE_GEN, 0, no_list());
        if (t.width.known()) {
            if (is_number(count) && t.width.bits)
                t.width = BitWidth::of(read_decimal(text) * t.width.bits);
            else
                t.width = BitWidth::symbolic("(" + text + ") * (" + t.width.text + ")");
        }
    }
    return t;
}

std::string system_name(const VIR_FunctionCall& call) {
    auto* name = vir_cast<VIR_IdExpression>(call.get_func());
    return name && name->get_id() && name->get_id()->get_name() ? name->get_id()->get_name() : "";
}

VIR_Expression* first_argument(const VIR_FunctionCall& call) {
    return call.get_actuals() && call.get_actuals()->size() > 0 ? (*call.get_actuals())[0] : nullptr;
}

ExprType call_type(const VIR_FunctionCall& call) {
    ExprType t;
    if (!call.get_IsSystem()) return call.get_func_decl() ? function_type(*call.get_func_decl()) : t;
    using gen_text::SystemCall;
    switch (gen_text::system_call(system_name(call).c_str())) {
    case SystemCall::random:
        return variable_type(VR_INTEGER_VARIABLE, true);
    case SystemCall::time:
        t.width = BitWidth::of(64);
        return t;
    case SystemCall::stime:
        t.width = BitWidth::of(32);
        return t;
    case SystemCall::realtime:
        t.is_real = true;
        return t;
    case SystemCall::passthrough: {
        const std::string name = system_name(call);
        if (name == "itor" || name == "bitstoreal") {
            t.is_real = true;
        } else if (name == "rtoi") {
            t = variable_type(VR_INTEGER_VARIABLE, true);
        } else {
            t.width = BitWidth::of(64);
        }
        return t;
    }
    case SystemCall::to_signed:
    case SystemCall::to_unsigned: {
        t = type_of(first_argument(call));
        t.is_signed = t.native_signed = gen_text::system_call(system_name(call).c_str()) == SystemCall::to_signed;
        return t;
    }
    default:
        return t;
    }
}

ExprType binary_type(const VIR_BinaryExpression& b) {
    const ExprType l = type_of(b.get_left()), r = type_of(b.get_right());
    ExprType t;
    switch (gen_text::binary_operator(b.get_binary_operator()).cls) {
    case BinaryClass::compare:
    case BinaryClass::logical:
        t.width = BitWidth::of(1);
        return t;
    case BinaryClass::shift_left:
    case BinaryClass::shift_right:
    case BinaryClass::arith_shift_right:
    case BinaryClass::power:
        t = l;
        t.is_real = l.is_real || (r.is_real && b.get_binary_operator() == VR_POWER_BINARY);
        return t;
    default:
        t.is_real = l.is_real || r.is_real;
        t.width = wider(l.width, r.width);
        t.is_signed = l.is_signed && r.is_signed;
        return t;
    }
}

ExprType unary_type(const VIR_UnaryExpression& u) {
    switch (gen_text::unary_operator(u.get_unary_operator()).cls) {
    case UnaryClass::logical_not:
    case UnaryClass::reduction:
        return ExprType{BitWidth::of(1)};
    default:
        return type_of(u.get_operand());
    }
}

ExprType trinary_type(const VIR_TrinaryExpression& c) {
    const ExprType a = type_of(c.get_then_exp()), b = type_of(c.get_else_exp());
    ExprType t;
    t.is_real = a.is_real || b.is_real;
    t.width = wider(a.width, b.width);
    t.is_signed = a.is_signed && b.is_signed;
    return t;
}

ExprType compute_type(const VIR_Expression* e) {
    switch (e->get_kind()) {
    case VR_NUMBER_KIND:
        return number_type(*static_cast<const VIR_Number*>(e));
    case VR_REAL_NUMBER_KIND: {
        ExprType t;
        t.is_real = true;
        return t;
    }
    case VR_STRING_EXPRESSION_KIND: {
        const std::size_t n = string_bytes(*static_cast<const VIR_StringExpression*>(e)).size();
        return ExprType{BitWidth::of(8 * long(n > 0 ? n : 1))};
    }
    case VR_ID_EXPRESSION_KIND: {
        auto* ref = static_cast<const VIR_IdExpression*>(e);
        if (!ref->get_next()) return type_of_declaration(ref->get_declaration());
        // A dotted name reads what its last part declares.
        const VIR_IdExpression* last = gen::last_part(ref);
        auto* word = vir_cast<VIR_IdIndexed>(last);
        if (last->get_kind() != VR_ID_EXPRESSION_KIND && !(word && word->get_is_memory_select()))
            return compute_type(last);  // a bit or part select (s.q[3:0]): the bounds size it
        // A name or a word of a memory (s.mem[3]): a width of the instance's parameters is
        // theirs as the instances on the path give them; unknown (the value's own type) where
        // the path is no chain of instances.
        ExprType t = last->get_kind() == VR_ID_EXPRESSION_KIND ? type_of_declaration(last->get_declaration())
                                                                : compute_type(last);
        if (t.width.bits == 0)
            t.width = t.width.known() && gen::path_of_instances(*ref)
                          ? BitWidth::symbolic(gen::text_through_instances(*ref, t.width.text))
                          : BitWidth{};
        return t;
    }
    case VR_ID_INDEXED_KIND:
        return select_type(*static_cast<const VIR_IdIndexed*>(e));
    case VR_ID_VECTORED_KIND:
        return part_select_type(*static_cast<const VIR_IdVectored*>(e));
    case VR_CONCATENATION_KIND:
        return concatenation_type(*static_cast<const VIR_Concatenation*>(e));
    case VR_FUNCTION_CALL_KIND:
        return call_type(*static_cast<const VIR_FunctionCall*>(e));
    case VR_MINTYPMAX_KIND: {
        auto* m = static_cast<const VIR_MinTypMax*>(e);
        return type_of(m->get_count() == 3 ? m->get_exp1() : m->get_exp0());
    }
    case VR_BINARY_EXPRESSION_KIND:
        return binary_type(*static_cast<const VIR_BinaryExpression*>(e));
    case VR_UNARY_EXPRESSION_KIND:
        return unary_type(*static_cast<const VIR_UnaryExpression*>(e));
    case VR_TRINARY_EXPRESSION_KIND:
        return trinary_type(*static_cast<const VIR_TrinaryExpression*>(e));
    default:
        return {};
    }
}

}  // namespace

ExprType type_of(const VIR_Expression* e) {
    if (!e) return {};
    expr::Pass pass;
    auto found = memo.types.find(e);
    if (found != memo.types.end()) return found->second;
    ExprType t = compute_type(e);
    memo.types.emplace(e, t);
    return t;
}

ExprType type_of_declaration(const VIR* d) {
    if (!d) return {};
    switch (d->get_kind()) {
    case VR_NET_DECLARATION_KIND:
    case VR_DRIVING_NET_DECLARATION_KIND:
    case VR_STORAGE_NET_DECLARATION_KIND: {
        auto* n = static_cast<const VIR_NetDeclaration*>(d);
        return bits_type(*n, n->get_msb(), n->get_lsb(), n->get_is_signed());
    }
    case VR_REGISTER_DECLARATION_KIND: {
        auto* r = static_cast<const VIR_RegisterDeclaration*>(d);
        return bits_type(*r, r->get_msb(), r->get_lsb(), r->get_is_signed());
    }
    case VR_SIGNAL_DECLARATION_KIND: {
        auto* s = static_cast<const VIR_SignalDeclaration*>(d);
        if (s->get_var_type() != VR_NONE_VARIABLE && s->get_var_type() != VR_REG_VARIABLE)
            return variable_type(s->get_var_type(), s->get_is_signed());
        return bits_type(*s, s->get_msb(), s->get_lsb(), s->get_is_signed());
    }
    case VR_VARIABLE_DECLARATION_KIND:
    case VR_MEM_VAR_DECLARATION_KIND: {
        auto* v = static_cast<const VIR_VariableDeclaration*>(d);
        return variable_type(v->get_var_type(), v->get_is_signed());
    }
    case VR_PARAMETER_DECLARATION_KIND:
        return parameter_type(*static_cast<const VIR_ParameterDeclaration*>(d));
    case VR_FUNCTION_DECLARATION_KIND:
        return function_type(*static_cast<const VIR_FunctionDeclaration*>(d));
    default:
        return {};
    }
}

// ---- C++ types ------------------------------------------------------------------------

bool CppType::builtin() const {
    switch (kind) {
    case CppKind::boolean:
    case CppKind::int32:
    case CppKind::uint32:
    case CppKind::int64:
    case CppKind::uint64:
        return true;
    default:
        return false;
    }
}

bool CppType::narrow() const {
    return kind == CppKind::boolean || kind == CppKind::int32 || kind == CppKind::uint32;
}

bool CppType::big() const {
    return kind == CppKind::big_signed || kind == CppKind::big_unsigned || kind == CppKind::width_signed ||
           kind == CppKind::width_unsigned;
}

bool CppType::is_signed() const {
    switch (kind) {
    case CppKind::int32:
    case CppKind::int64:
    case CppKind::sc_int:
    case CppKind::big_signed:
    case CppKind::width_signed:
    case CppKind::real:
        return true;
    default:
        return false;
    }
}

CppType integer_cpp_type(const BitWidth& w, bool is_signed) {
    CppType t;
    if (!w.known()) return t;
    if (w.bits == 0)
        t.kind = is_signed ? CppKind::width_signed : CppKind::width_unsigned;
    else if (w.bits > 64)
        t.kind = is_signed ? CppKind::big_signed : CppKind::big_unsigned;
    else
        t.kind = is_signed ? CppKind::sc_int : CppKind::sc_uint;
    t.width = w;
    return t;
}

namespace {

CppType variable_cpp_type_of(VR_VariableType v) {
    switch (v) {
    case VR_INTEGER_VARIABLE:
        return CppType::of(CppKind::int32);
    case VR_TIME_VARIABLE:
        return CppType::of(CppKind::uint64);
    case VR_REAL_VARIABLE:
    case VR_REALTIME_VARIABLE:
        return CppType::of(CppKind::real);
    default:
        return CppType{};
    }
}

// A vector's type: by its width, a four-valued one as stored (as_read: as two-valued reads
// take it, .to_bool() or .to_uint()).
CppType bits_cpp_type(const VIR2SystemC_Declaration& d, const ExprType& t, bool as_read) {
    if (t.is_real) return CppType::of(CppKind::real);
    if (d.four_valued) {
        if (as_read) return CppType::of(t.width.bits == 1 ? CppKind::boolean : CppKind::uint32);
        CppType lv = CppType::of(t.width.bits == 1 ? CppKind::logic : CppKind::lv);
        lv.width = t.width;
        return lv;
    }
    if (t.width.bits == 1) return CppType::of(CppKind::boolean);
    return integer_cpp_type(t.width, t.is_signed);
}

CppType declared_cpp_type(const VIR* d, bool as_read) {
    if (!d) return {};
    switch (d->get_kind()) {
    case VR_PARAMETER_DECLARATION_KIND: {
        const auto& p = *static_cast<const VIR_ParameterDeclaration*>(d);
        if (is_big_parameter(p)) {
            const ExprType t = parameter_value_type(p);
            return integer_cpp_type(t.width, t.is_signed);
        }
        const std::string type = parameter_cpp_type(p);
        if (type == "unsigned ") return CppType::of(CppKind::uint32);
        if (type == "int ") return CppType::of(CppKind::int32);
        if (type == "sc_dt::uint64 ") return CppType::of(CppKind::uint64);
        if (type == "sc_dt::int64 ") return CppType::of(CppKind::int64);
        if (type == "double ") return CppType::of(CppKind::real);
        return {};
    }
    case VR_VARIABLE_DECLARATION_KIND:
    case VR_MEM_VAR_DECLARATION_KIND:
        return variable_cpp_type_of(static_cast<const VIR_VariableDeclaration*>(d)->get_var_type());
    case VR_SIGNAL_DECLARATION_KIND: {
        const CppType v = variable_cpp_type_of(static_cast<const VIR_SignalDeclaration*>(d)->get_var_type());
        if (v.kind != CppKind::unknown) return v;
        break;
    }
    case VR_FUNCTION_DECLARATION_KIND:
        switch (static_cast<const VIR_FunctionDeclaration*>(d)->get_ret_type()) {
        case VR_INTEGER_RET:
            return CppType::of(CppKind::int32);
        case VR_REAL_RET:
        case VR_REALTIME_RET:
            return CppType::of(CppKind::real);
        case VR_TIME_RET:
            return CppType::of(CppKind::uint64);
        default:
            break;
        }
        break;
    default:
        break;
    }
    auto* decl = vir_cast<VIR_Declaration>(d);
    if (!decl) return {};
    return bits_cpp_type(*decl, type_of_declaration(d), as_read);
}

CppType call_cpp_type(const VIR_FunctionCall& call) {
    if (!call.get_IsSystem()) return declared_cpp_type(call.get_func_decl(), true);
    using gen_text::SystemCall;
    const std::string name = system_name(call);
    switch (gen_text::system_call(name.c_str())) {
    case SystemCall::random:
        return CppType::of(CppKind::int32);
    case SystemCall::time:
        return CppType::of(CppKind::uint64);
    case SystemCall::stime:
        return CppType::of(CppKind::uint32);
    case SystemCall::realtime:
        return CppType::of(CppKind::real);
    case SystemCall::passthrough:
        if (name == "itor" || name == "bitstoreal") return CppType::of(CppKind::real);
        if (name == "rtoi") return CppType::of(CppKind::int32);
        return CppType::of(CppKind::uint64);
    default:
        return {};
    }
}

}  // namespace

CppType cpp_type_of_declaration(const VIR* declaration) { return declared_cpp_type(declaration, false); }

CppType cpp_type_of(const VIR_Expression* e) {
    if (!e) return {};
    switch (e->get_kind()) {
    case VR_NUMBER_KIND:
        return CppType::of(type_of(e).width.bits > 32 ? CppKind::uint64 : CppKind::int32);
    case VR_REAL_NUMBER_KIND:
        return CppType::of(CppKind::real);
    case VR_STRING_EXPRESSION_KIND: {
        const BitWidth w = type_of(e).width;
        if (w.bits > 64) return integer_cpp_type(w, false);
        return CppType::of(w.bits > 32 ? CppKind::uint64 : CppKind::uint32);
    }
    case VR_ID_EXPRESSION_KIND: {
        auto* ref = static_cast<const VIR_IdExpression*>(e);
        const VIR_IdExpression* last = ref->get_next() ? gen::last_part(ref) : ref;
        if (last != ref && last->get_kind() != VR_ID_EXPRESSION_KIND) return cpp_type_of(last);
        return declared_cpp_type(last->get_declaration(), true);
    }
    case VR_ID_INDEXED_KIND: {
        auto* s = static_cast<const VIR_IdIndexed*>(e);
        if (s->get_is_memory_select()) return declared_cpp_type(s->get_declaration(), true);
        return select_cpp_type(*const_cast<VIR_IdIndexed*>(s));
    }
    case VR_ID_VECTORED_KIND:
        return select_cpp_type(*const_cast<VIR_IdVectored*>(static_cast<const VIR_IdVectored*>(e)));
    case VR_CONCATENATION_KIND: {
        const BitWidth w = type_of(e).width;
        if (!w.known()) return {};
        // Of a width of parameters: a C++ number or a big integer, as the instance makes it.
        return w.bits > 64 || w.bits == 0 ? integer_cpp_type(w, false) : CppType::of(CppKind::uint64);
    }
    case VR_FUNCTION_CALL_KIND:
        return call_cpp_type(*static_cast<const VIR_FunctionCall*>(e));
    case VR_MINTYPMAX_KIND: {
        auto* m = static_cast<const VIR_MinTypMax*>(e);
        return cpp_type_of(m->get_count() == 3 ? m->get_exp1() : m->get_exp0());
    }
    case VR_BINARY_EXPRESSION_KIND: {
        auto* b = static_cast<const VIR_BinaryExpression*>(e);
        const BinaryClass c = gen_text::binary_operator(b->get_binary_operator()).cls;
        if (c == BinaryClass::compare || c == BinaryClass::logical) return CppType::of(CppKind::boolean);
        return {};
    }
    case VR_UNARY_EXPRESSION_KIND: {
        auto* u = static_cast<const VIR_UnaryExpression*>(e);
        const UnaryClass c = gen_text::unary_operator(u->get_unary_operator()).cls;
        if (c == UnaryClass::logical_not || c == UnaryClass::reduction) return CppType::of(CppKind::boolean);
        return {};
    }
    default:
        return {};
    }
}

// ---- Regions and casts ---------------------------------------------------------------------

namespace expr {

Pass::Pass() { ++memo.depth; }

Pass::~Pass() {
    if (--memo.depth > 0) return;
    forget(memo.types);
    forget(memo.clean);
    forget(memo.written);
    memo.pending_node = nullptr;
    memo.target_node = nullptr;
}

Region region_of(const VIR_Expression* e) {
    Region r;
    if (!e) return r;
    ExprType t = type_of(e);
    r.width = t.width;
    r.is_signed = t.is_signed;
    r.is_real = t.is_real;
    r.constant = e->get_is_const();
    return r;
}

bool is_operator(const VIR* e) {
    if (!e) return false;
    VR_Kind k = e->get_kind();
    return k == VR_BINARY_EXPRESSION_KIND || k == VR_UNARY_EXPRESSION_KIND || k == VR_TRINARY_EXPRESSION_KIND;
}

void hold_target(const VIR* node, const AssignTarget& t) {
    memo.target_node = node;
    memo.target = t;
}

void drop_target(const VIR* node) {
    if (memo.target_node == node) memo.target_node = nullptr;
}

bool take_target(const VIR* node, AssignTarget& t) {
    if (!node || memo.target_node != node) return false;
    t = memo.target;
    memo.target_node = nullptr;
    return true;
}

bool take_region(const VIR* node, Region& r) {
    if (!node || memo.pending_node != node) return false;
    r = memo.pending;
    memo.pending_node = nullptr;
    return true;
}

namespace {

// The value of a literal's digits, x and z as 0; the low 64 bits.
sc_uint64 literal_value(const VIR_Number& n) {
    static const unsigned bits_per_digit[] = {0, 1, 3, 4};
    const char* d = n.get_digits() ? n.get_digits() : "";
    if (n.get_base() == VR_DECIMAL_BASE) return std::strtoull(d, nullptr, 10);
    sc_uint64 value = 0;
    for (; *d; ++d) {
        char c = *d;
        unsigned v = c >= '0' && c <= '9' ? unsigned(c - '0') : c >= 'a' && c <= 'f' ? unsigned(c - 'a' + 10)
                   : c >= 'A' && c <= 'F' ? unsigned(c - 'A' + 10) : 0;
        value = (value << bits_per_digit[n.get_base()]) | v;
    }
    return value;
}

// A value that C++ extends as the region does. A literal's text is its value: right in an
// unsigned region unless negative, and in a signed one unless its sign bit is set.
bool leaf_clean(const VIR_Expression* e, const Region& r) {
    const ExprType t = type_of(e);
    if (e->get_kind() == VR_NUMBER_KIND)
        return literal_in_region(*static_cast<const VIR_Number*>(e), r.width.bits, r.is_signed, true).exact;
    auto* ref = vir_cast<VIR_IdExpression>(e);
    const VIR* d = ref && ref->get_kind() == VR_ID_EXPRESSION_KIND ? ref->get_declaration() : nullptr;
    if (d && d->get_kind() == VR_PARAMETER_DECLARATION_KIND) {
        // A parameter extends as its C++ type does. A signed one that C++ holds unsigned has a
        // value below 2^31: either extension gives it. A signed one of a range narrower than its
        // C++ type may hold its bits either way ({1'b1, 7'b0} is 128, -1 is -1).
        const CppType cpp = cpp_type_of(e);
        const bool unsigned_cpp = cpp.kind == CppKind::uint32 || cpp.kind == CppKind::uint64;
        if (t.is_signed && t.width.bits == 32 && cpp.kind == CppKind::uint32) return true;
        if (t.is_signed && t.width.bits != 32 && t.width.bits != 64) return false;
        return unsigned_cpp != r.is_signed;
    }
    return t.native_signed == r.is_signed;
}

bool compute_clean(const VIR_Expression* e, const Region& r);

bool trinary_branches_converted(const VIR_TrinaryExpression& c);

}  // namespace

bool clean_in(const VIR_Expression* e, const Region& r) {
    // 64 bits wrap as C++ does; sc_biguint and sc_bigint arithmetic carries on beyond the width.
    if (!e || r.is_real || !r.width.known() || r.width.bits == 64) return true;
    Pass pass;
    auto found = memo.clean.find(e);
    if (found != memo.clean.end()) return found->second;
    bool c = is_operator(e) ? compute_clean(e, r) : leaf_clean(e, r);
    memo.clean.emplace(e, c);
    return c;
}

namespace {

bool compute_clean(const VIR_Expression* e, const Region& r) {
    const bool one_bit = r.width.bits == 1;
    switch (e->get_kind()) {
    case VR_BINARY_EXPRESSION_KIND: {
        auto* b = static_cast<const VIR_BinaryExpression*>(e);
        switch (gen_text::binary_operator(b->get_binary_operator()).cls) {
        case BinaryClass::bitwise:
            return clean_in(b->get_left(), r) && clean_in(b->get_right(), r);
        case BinaryClass::xnor:
            // One bit is a bool: a signed region reads its 1 as -1.
            if (one_bit) return !r.is_signed;
            return r.is_signed && clean_in(b->get_left(), r) && clean_in(b->get_right(), r);
        case BinaryClass::divide:
            // The most negative value divided by -1 leaves a signed region's range.
            return !r.is_signed;
        case BinaryClass::compare:
        case BinaryClass::logical:
        case BinaryClass::arith_shift_right:
            return true;
        case BinaryClass::shift_right:
            return !r.is_signed;
        default:
            return false;
        }
    }
    case VR_UNARY_EXPRESSION_KIND: {
        auto* u = static_cast<const VIR_UnaryExpression*>(e);
        switch (gen_text::unary_operator(u->get_unary_operator()).cls) {
        case UnaryClass::plus:
            return clean_in(u->get_operand(), r);
        case UnaryClass::negation:
            if (one_bit) return !r.is_signed;
            return r.is_signed && clean_in(u->get_operand(), r);
        case UnaryClass::minus:
            return false;
        default:
            return true;
        }
    }
    case VR_TRINARY_EXPRESSION_KIND: {
        auto* c = static_cast<const VIR_TrinaryExpression*>(e);
        return trinary_branches_converted(*c) ||
               (clean_in(c->get_then_exp(), r) && clean_in(c->get_else_exp(), r));
    }
    default:
        return true;
    }
}

}  // namespace

int write_truth(std::string& out, VIR_Expression* e, int mode, int indent) {
    Pass pass;
    std::string text;
    CppType t;
    SignBlind blind(e);
    const int result = write_operand(text, e, region_of(e), true, mode, indent, &t);
    AssignTarget condition = AssignTarget::condition();
    out += converted(text, t, condition);
    return result;
}

SignBlind::SignBlind(const VIR* node) : saved_(memo.sign_blind) { memo.sign_blind = node; }
SignBlind::~SignBlind() { memo.sign_blind = saved_; }

void record_type(const VIR* node, const CppType& t) { memo.written[node] = t; }

CppType promoted(const CppType& a, const CppType& b) {
    if (a.kind == CppKind::real || b.kind == CppKind::real) return CppType::of(CppKind::real);
    if (a.kind == CppKind::unknown || b.kind == CppKind::unknown) return {};
    auto width_kind = [](const CppType& t) {
        return t.kind == CppKind::width_signed || t.kind == CppKind::width_unsigned;
    };
    // sc_uint or sc_biguint, known when instantiated: C++ computes in uint64 or sc_unsigned.
    if (width_kind(a) || width_kind(b)) {
        CppType t = CppType::of(a.is_signed() && b.is_signed() ? CppKind::width_signed : CppKind::width_unsigned);
        // Two operands of one width of parameters: C++ computes at least that wide.
        if (width_kind(a) && width_kind(b) && a.width.known() && a.width.text == b.width.text) t.width = a.width;
        return t;
    }
    if (a.big() || b.big()) {
        const bool is_signed = (a.big() ? a.kind == CppKind::big_signed : a.is_signed()) ||
                               (b.big() ? b.kind == CppKind::big_signed : b.is_signed());
        return CppType::of(is_signed ? CppKind::big_signed : CppKind::big_unsigned);
    }
    // SystemC's 64-bit types compute in int64 and uint64, their parts in uint64; bool in int.
    auto unsigned_of = [](const CppType& t) {
        return t.kind == CppKind::uint32 || t.kind == CppKind::uint64 || t.kind == CppKind::sc_uint;
    };
    const int wa = a.narrow() ? 32 : 64, wb = b.narrow() ? 32 : 64;
    // The wider operand's signedness wins; of one width, unsigned if either is.
    const bool is_unsigned = wa != wb ? unsigned_of(wa > wb ? a : b) : unsigned_of(a) || unsigned_of(b);
    if (wa == 64 || wb == 64) return CppType::of(is_unsigned ? CppKind::uint64 : CppKind::int64);
    return CppType::of(is_unsigned ? CppKind::uint32 : CppKind::int32);
}

CppType cast_type(const BitWidth& w, bool is_signed, bool constant) {
    if (constant && w.bits == 32) return CppType::of(is_signed ? CppKind::int32 : CppKind::uint32);
    if (constant && w.bits > 0 && w.bits <= 64) return CppType::of(is_signed ? CppKind::int64 : CppKind::uint64);
    return integer_cpp_type(w, is_signed);
}

OperatorScope::OperatorScope() { ++memo.operator_depth; }
OperatorScope::~OperatorScope() { --memo.operator_depth; }

namespace {

// The texts around a value cast to width w. A constant expression stays one: a mask, a
// conversion to a C++ integer, or lumo_sext (constexpr). C++ computes constants of 32 bits in
// int or unsigned, which need a cast only to change their signedness.
bool cast_texts(const BitWidth& w, bool is_signed, bool constant, std::string& open, std::string& close) {
    if (!w.known()) return false;
    // A constant beyond 64 bits is a big integer, never a C++ constant; one of a width of
    // parameters takes its type where no C++ constant is written.
    if (constant && w.bits <= 64 && (w.bits || ConstantValue::held())) {
        if (!w.bits) return false;
        close = ")";
        if (w.bits == 32 || w.bits >= 64) {
            open = is_signed ? (w.bits == 32 ? "int(" : "sc_dt::int64(") : (w.bits == 32 ? "unsigned(" : "sc_dt::uint64(");
        } else if (is_signed) {
            note_runtime_helpers();
            open = "lumo_sext<" + w.text + ">(";
        } else {
            char mask[40];
            std::snprintf(mask, sizeof mask, ") & 0x%llxull)", (1ull << w.bits) - 1);
            open = "((";
            close = mask;
        }
        return true;
    }
    // A width of parameters takes its type when the template is instantiated (lumo_types.h,
    // which the expression helpers include).
    const bool symbolic = w.bits == 0;
    if (symbolic) note_runtime_helpers();
    open = integer_type_name(w.text, w.bits > 64, symbolic, is_signed) + "(";
    close = ")";
    return true;
}

}  // namespace

bool cast_needed(const BitWidth& w, bool is_signed, bool constant, const CppType& written) {
    if (!constant || !w.bits || w.bits > 64) return true;
    // A constant of 32 or 64 bits in the C++ type of that width and signedness is exact.
    if (w.bits == 32) return written.kind != (is_signed ? CppKind::int32 : CppKind::uint32);
    if (w.bits >= 64) return written.kind != (is_signed ? CppKind::int64 : CppKind::uint64) &&
                             !(is_signed ? written.kind == CppKind::int32 : written.kind == CppKind::uint32);
    return true;
}

bool is_template_name(const VIR_Expression* e) {
    auto* ref = vir_cast<VIR_IdExpression>(e);
    return ref && ref->get_kind() == VR_ID_EXPRESSION_KIND && !ref->get_next() &&
           is_instance_template_parameter(vir_cast<VIR_Declaration>(ref->get_declaration()));
}

bool open_cast(std::string& out, const BitWidth& w, bool is_signed, bool constant) {
    std::string open, close;
    if (!cast_texts(w, is_signed, constant, open, close)) return false;
    out += open;
    return true;
}

void close_cast(std::string& out, const BitWidth& w, bool is_signed, bool constant) {
    std::string open, close;
    if (cast_texts(w, is_signed, constant, open, close)) out += close;
}

bool wrap_cast(std::string& text, const BitWidth& w, bool is_signed, bool constant, CppType& type) {
    std::string open, close;
    if (!cast_needed(w, is_signed, constant, type) || !cast_texts(w, is_signed, constant, open, close)) return false;
    text = open + text + close;
    type = cast_type(w, is_signed, constant);
    return true;
}

namespace {

// The C++ type of a literal's text.
CppType literal_cpp_type(const RegionLiteral& literal, bool is_signed, const BitWidth& w) {
    if (literal.big) {
        CppType t = CppType::of(is_signed ? CppKind::big_signed : CppKind::big_unsigned);
        t.width = w;
        return t;
    }
    if (literal.bits64) return CppType::of(literal.is_unsigned ? CppKind::uint64 : CppKind::int64);
    return CppType::of(literal.is_unsigned ? CppKind::uint32 : CppKind::int32);
}

// The C++ type of an operator's text: as it recorded it, or as it writes it on its own.
CppType written_type(const VIR_Expression* e) {
    auto found = memo.written.find(e);
    return found != memo.written.end() ? found->second : cpp_type_of(e);
}

// Whether text is a cast of a bare name, U(n): in another cast, T(U(n)) reads to g++ as the
// function type T(U n) wherever it stands in parentheses, so it is written T(+U(n)).
bool cast_of_name(const std::string& text) {
    std::size_t i = 0;
    auto name_char = [&](std::size_t k, bool first) {
        const unsigned char c = static_cast<unsigned char>(text[k]);
        return std::isalpha(c) || c == '_' || (!first && std::isdigit(c));
    };
    if (text.empty() || !name_char(0, true)) return false;
    while (i < text.size() && (name_char(i, false) || text[i] == ':' || text[i] == '<' || text[i] == '>')) ++i;
    if (i + 2 >= text.size() || text[i] != '(' || text.back() != ')' || !name_char(++i, true)) return false;
    while (i + 1 < text.size() && name_char(i, false)) ++i;
    return i + 1 == text.size();
}

// An operand of a region whose width is set by parameters, of another width than the region's.
bool symbolic_join(const Region& r, const CppType& type) {
    // Not where a C++ constant is written (a parameter's value, a bound): SystemC's integers
    // are no constant expressions.
    return r.width.bits == 0 && !ConstantValue::held() && !surely_not_wider(r.width, type.width) &&
           !(type.width.known() && max_with_bits(r.width.text, type.width.text));
}

// text taken at the type of a region whose width is set by parameters (lumo_uint<W>(text)).
std::string in_symbolic_region(const Region& r, const std::string& text, bool is_signed) {
    note_runtime_helpers();
    return integer_type_name(r.width.text, false, true, is_signed) + "(" + text + ")";
}

// Whether an operand of this C++ type is converted to join its region's type (as below).
bool joins_region_type(bool computed, const Region& r, const CppType& type) {
    if (!computed || !r.width.known() || type.kind == CppKind::real) return false;
    if (symbolic_join(r, type)) return true;
    const bool big_part = type.part && (type.kind == CppKind::big_unsigned || type.kind == CppKind::big_signed);
    if (r.width.bits > 64 && (!type.big() || big_part)) return true;
    if (r.width.bits && r.width.bits <= 64 && big_part && type.width.bits && type.width.bits <= 64) return true;
    return r.width.bits > 32 && r.width.bits <= 64 && type.narrow();
}

}  // namespace

int write_operand(std::string& out, VIR_Expression* e, const Region& r, bool need_clean, int mode, int indent,
                  CppType* written) {
    if (!e) return 0;
    Pass pass;
    CppType scratch;
    CppType& type = written ? *written : scratch;
    const bool two_valued = mode != VR_RVALUE_4V_GEN && !r.is_real;
    // Under an operator, C++ computes the operand in the type of the operator's operands.
    const bool computed = memo.operator_depth > 0 && two_valued;
    if (e->get_kind() == VR_NUMBER_KIND && two_valued) {
        // A literal takes the width and signedness of its region.
        const auto& n = *static_cast<const VIR_Number*>(e);
        // In a region of a width of parameters an unsized signed literal is written with its
        // sign, so that it extends as Icarus extends it.
        const bool sign_kept = r.width.bits == 0 && r.width.known() && !n.get_size() && n.get_is_signed();
        const RegionLiteral literal = literal_in_region(n, r.width.bits, r.is_signed || sign_kept, computed);
        std::string text = literal.text;
        // Two int constants of an unsigned region of 32 bits would overflow int, which is no
        // constant expression: C++ computes them unsigned, as Verilog does.
        const bool word = computed && r.constant && !r.is_signed && r.width.bits == 32 && !literal.big &&
                          !literal.bits64 && !literal.is_unsigned;
        if (word) text += "U";
        type = word ? CppType::of(CppKind::uint32) : literal_cpp_type(literal, r.is_signed, r.width);
        // At 64 bits C++ wraps as Verilog does.
        if (need_clean && !literal.exact && r.width.bits != 64) wrap_cast(text, r.width, r.is_signed, r.constant, type);
        CppType own = type;
        own.width = BitWidth::of(literal_width(n));
        const bool minus = n.get_sign() == VR_MINUS_UB;
        if ((computed || minus) && symbolic_join(r, own)) {
            // In a region whose width is set by parameters, as wide as the region; a minus is
            // applied there, at the width the instance gives it.
            if (minus) text = literal_in_region(n, 0, r.is_signed, computed, false).text;
            if (!r.is_signed && (text[0] == '-' || text.compare(0, 2, "(-") == 0))
                text = in_symbolic_region(r, text, true);
            text = in_symbolic_region(r, text, r.is_signed);
            // The negation is taken back to the region's type: C++ makes a big one signed.
            if (minus) text = in_symbolic_region(r, "-" + text, r.is_signed);
            type = integer_cpp_type(r.width, r.is_signed);
        }
        out += text;
        return 0;
    }
    // A value that C++ extends otherwise than the region is cast: an operator at the region's
    // width, where its consumer reads the bits above; a leaf at its own width first.
    bool cast = false, cast_signed = r.is_signed;
    BitWidth cast_width;
    if (two_valued && r.width.known()) {
        if (is_operator(e)) {
            cast = need_clean && !clean_in(e, r);
            cast_width = r.width;
        } else {
            const ExprType t = type_of(e);
            cast = !t.is_real && !leaf_clean(e, r) && (need_clean || !surely_not_wider(r.width, t.width));
            // A signed parameter that C++ holds unsigned compares and divides unsigned there.
            cast = cast || (need_clean && r.is_signed && t.is_signed && !t.is_real && memo.sign_blind != e &&
                            cpp_type_of(e).kind == CppKind::uint32);
            cast_width = t.width;
        }
    } else if (r.is_real && mode != VR_RVALUE_4V_GEN && is_operator(e)) {
        // An integer operator among reals is computed at its own width, then converted.
        const ExprType t = type_of(e);
        cast = !t.is_real && t.width.known() && !clean_in(e, Region{t.width, t.is_signed});
        cast_width = t.width;
        cast_signed = t.is_signed;
    }
    const bool grouped_by_cast = cast && mode == VR_OPERAND_GEN;
    if (grouped_by_cast) mode = VR_RVALUE_GEN;  // the cast groups it
    // The operand is written in place: copying it out for every level of a deep operator chain
    // would make the chain's text quadratic. It is taken back out only when it gets wrapped.
    const std::size_t start = out.size();
    int result = 0;
    if (e->get_kind() == VR_STRING_EXPRESSION_KIND) {
        // An operand: the number its characters make.
        out += string_value_text(*static_cast<VIR_StringExpression*>(e));
        type = cpp_type_of(e);
    } else {
        const bool op = is_operator(e);
        if (op) {
            memo.pending_node = e;
            memo.pending = r;
        }
        result = e->generate_cpp(out, mode, indent, no_list());
        if (memo.pending_node == e) memo.pending_node = nullptr;
        type = written_type(e);
    }
    // A template parameter in a cast that stands in parentheses, (T(unsigned(P)) - x), reads to
    // g++ as a declaration of P, which shadows the parameter: a unary plus makes it a value.
    const bool template_name = is_template_name(e);
    if (!cast && !template_name && !joins_region_type(computed, r, type)) return result;
    std::string text = out.substr(start);
    out.resize(start);
    const std::string bare = text;
    auto wrapped = [&]() -> std::string {
        return (template_name && text == bare) || cast_of_name(text) ? "+" + text : text;
    };
    if (cast) {
        std::string inner = wrapped();
        if (wrap_cast(inner, cast_width, cast_signed, r.constant, type))
            text = inner;
        else if (grouped_by_cast)
            text = "(" + text + ")";  // the cast would have grouped it
    }
    // An operand of another C++ type than its region's joins it, as C++ computes an operator in
    // the type of its operands: a value of 32 bits (bool, int) in a region of 33 to 64 bits
    // becomes a 64-bit integer; a part of a big integer in a region of at most 64 bits the
    // 64-bit integer of its width; an operand of at most 64 bits, or a part, in a wider region
    // the region's big-integer type (after its own cast, which extends it as Verilog does).
    if (computed && r.width.known() && type.kind != CppKind::real) {
        // A region whose width is set by parameters may be wider than 64 bits in an instance
        // where the operand is not (a * b into [2*W-1:0] with W = 64): the operand takes the
        // region's type, which is a big integer there, so that C++ keeps the bits above 64.
        if (symbolic_join(r, type)) {
            out += in_symbolic_region(r, wrapped(), r.is_signed);
            type = integer_cpp_type(r.width, r.is_signed);
            return result;
        }
        const bool big_part = type.part && (type.kind == CppKind::big_unsigned || type.kind == CppKind::big_signed);
        if (r.width.bits > 64 && (!type.big() || big_part)) {
            out += integer_type_name(r.width.text, true, false, r.is_signed) + "(" + wrapped() + ")";
            type = integer_cpp_type(r.width, r.is_signed);
            return result;
        }
        if (r.width.bits && r.width.bits <= 64 && big_part && type.width.bits && type.width.bits <= 64) {
            out += integer_type_name(type.width.text, false, false, false) + "(" + text + ")";
            type = integer_cpp_type(type.width, false);
            return result;
        }
        if (r.width.bits > 32 && r.width.bits <= 64 && type.narrow()) {
            out += (r.is_signed ? "sc_dt::int64(" : "sc_dt::uint64(") + wrapped() + ")";
            type = CppType::of(r.is_signed ? CppKind::int64 : CppKind::uint64);
            return result;
        }
    }
    out += text;
    return result;
}

namespace {

// C++ needs both branches of ?: of one type; arithmetic types convert among themselves, and two
// references to declarations of the same type are of one type already.
bool arithmetic_text(const VIR* e) {
    VR_Kind k = e ? e->get_kind() : VR_NO_KIND;
    return k == VR_NUMBER_KIND || k == VR_REAL_NUMBER_KIND || k == VR_BINARY_EXPRESSION_KIND ||
           k == VR_UNARY_EXPRESSION_KIND;
}

std::string declared_type_key(const VIR* e) {
    auto* ref = vir_cast<VIR_IdExpression>(e);
    if (!ref || ref->get_kind() != VR_ID_EXPRESSION_KIND || ref->get_next()) return "";
    const VIR* d = ref->get_declaration();
    auto* decl = vir_cast<VIR_Declaration>(d);
    if (!decl) return "";
    const ExprType t = type_of_declaration(d);
    std::string key = std::to_string(d->get_kind()) + ":" + t.width.text + (t.is_signed ? "s" : "u") +
                      (t.is_real ? "r" : "") + (decl->four_valued ? "4" : "") + (decl->referenced ? "!" : "");
    if (auto* s = vir_cast<VIR_SignalDeclaration>(d)) key += std::to_string(s->get_var_type());
    if (auto* v = vir_cast<VIR_VariableDeclaration>(d)) key += std::to_string(v->get_var_type());
    return key;
}

bool trinary_branches_converted(const VIR_TrinaryExpression& c) {
    if (arithmetic_text(c.get_then_exp()) && arithmetic_text(c.get_else_exp())) return false;
    std::string a = declared_type_key(c.get_then_exp());
    return a.empty() || a != declared_type_key(c.get_else_exp());
}

}  // namespace

bool branches_need_conversion(const VIR_TrinaryExpression& c) { return trinary_branches_converted(c); }

}  // namespace expr

}  // namespace gen
