#include "gen/expr_types.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unordered_map>

#include "gen/decl_types.h"
#include "gen/expr_texts.h"
#include "gen/gen.h"
#include "gen/names.h"
#include "gen/literals.h"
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

BitWidth wider(const BitWidth& a, const BitWidth& b) {
    if (!a.known()) return b;
    if (!b.known()) return a;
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
    const VIR* pending_node = nullptr;  // the operand a parent is about to write, and its region
    Region pending;
    const VIR* target_node = nullptr;  // the conditional an owner assigns as if/else, and its target
    AssignTarget target;
    bool text_strings = false;  // string operands are texts (see TextStrings)
    int operator_depth = 0;     // operators being written around the current operand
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

ExprType parameter_type(const VIR_ParameterDeclaration& p) {
    // Generated as "int", "unsigned" or "double"; Verilog sizes it by its range or its value.
    ExprType t;
    if (p.get_var_type() != VR_NONE_VARIABLE) return variable_type(p.get_var_type(), p.get_is_signed());
    if (p.get_msb() && p.get_lsb()) {
        t.width = width_of_bounds(p.get_msb(), p.get_lsb());
        t.is_signed = p.get_is_signed();
    } else {
        t = type_of(p.get_exp());
        if (t.is_real) return t;
        if (p.get_is_signed()) t.is_signed = true;
    }
    // A signed range narrower than the C++ type holds the value as written ({1'b1, 7'b0} is
    // 128): only a full-width one is sure to be sign-extended.
    t.native_signed = p.get_is_signed() && (!p.get_msb() || t.width.bits == 32 || t.width.bits == 64);
    return t;
}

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
    // A plain decimal literal is a signed 32-bit integer, and written as one.
    const bool plain_decimal = !n.get_size() && n.get_base() == VR_DECIMAL_BASE;
    t.width = n.get_size() ? BitWidth::symbolic(n.get_size()) : BitWidth::of(32);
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
        t.width = BitWidth::symbolic(ascending ? width_expression(lsb, lt, msb, mt) : width_expression(msb, mt, lsb, lt));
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
        // A dotted name reads what its last part declares. A width of the instance's parameters
        // means nothing here: it is unknown (the value's own type tells it).
        const VIR_IdExpression* last = gen::last_part(ref);
        if (last->get_kind() != VR_ID_EXPRESSION_KIND) return compute_type(last);  // a select (s.mem[3])
        ExprType t = type_of_declaration(last->get_declaration());
        if (t.width.bits == 0) t.width = BitWidth{};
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

AssignTarget target_of(const VIR_Expression* lvalue) {
    ExprType t = type_of(lvalue);
    AssignTarget target{t.width, t.is_real};
    target.is_text = expr::is_text(lvalue);
    // One bit of a four-valued declaration (a scalar, a bit or a one-bit part) is an sc_logic.
    if (auto* ref = vir_cast<VIR_IdExpression>(lvalue))
        if (auto* d = vir_cast<VIR_Declaration>(ref->get_declaration())) {
            auto* bit = vir_cast<VIR_IdIndexed>(lvalue);
            target.logic_bit = d->four_valued && (bit ? !bit->get_is_memory_select() : t.width.bits == 1);
        }
    return target;
}

AssignTarget target_of_declaration(const VIR* declaration) {
    ExprType t = type_of_declaration(declaration);
    AssignTarget target{t.width, t.is_real};
    auto* d = vir_cast<VIR_Declaration>(declaration);
    target.logic_bit = d && d->four_valued && t.width.bits == 1;
    return target;
}

// ---- Regions and casts ---------------------------------------------------------------------

namespace expr {

Pass::Pass() { ++memo.depth; }

Pass::~Pass() {
    if (--memo.depth > 0) return;
    forget(memo.types);
    forget(memo.clean);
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

bool take_target(const VIR* node, AssignTarget& t) {
    if (!node || memo.target_node != node) return false;
    t = memo.target;
    memo.target_node = nullptr;
    return true;
}

bool is_text(const VIR_Expression* e) {
    auto* ref = vir_cast<VIR_IdExpression>(e);
    if (!ref || ref->get_kind() != VR_ID_EXPRESSION_KIND || ref->get_next()) return false;
    auto* d = vir_cast<VIR_Declaration>(ref->get_declaration());
    return d && d->is_string;
}

TextStrings::TextStrings(bool on) : saved_(memo.text_strings) { memo.text_strings = on; }
TextStrings::~TextStrings() { memo.text_strings = saved_; }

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
    if (e->get_kind() == VR_NUMBER_KIND) {
        auto* n = static_cast<const VIR_Number*>(e);
        if (!r.is_signed) return n->get_sign() != VR_MINUS_UB;
        if (t.native_signed) return true;
        const long w = t.width.bits;
        return w > 0 && w <= 64 && ((literal_value(*n) >> (w - 1)) & 1) == 0;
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
            return one_bit || (r.is_signed && clean_in(b->get_left(), r) && clean_in(b->get_right(), r));
        case BinaryClass::divide:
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
            return one_bit || (r.is_signed && clean_in(u->get_operand(), r));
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

bool open_cast(std::string& out, const BitWidth& w, bool is_signed, bool constant) {
    if (!w.known()) return false;
    if (constant) {
        // A mask keeps a constant expression constant. C++ computes constants in 32 bits or
        // more, as Verilog computes unsized ones: only narrower unsigned widths need one.
        if (is_signed || !w.bits || w.bits >= 32) return false;
        out += "((";
        return true;
    }
    // A width of parameters takes its type when the template is instantiated (lumo_types.h,
    // which the expression helpers include).
    const bool symbolic = w.bits == 0;
    if (symbolic) note_runtime_helpers();
    out += integer_type_name(w.text, w.bits > 64, symbolic, is_signed);
    out += '(';
    return true;
}

void close_cast(std::string& out, const BitWidth& w, bool constant) {
    if (!constant) {
        out += ')';
        return;
    }
    char mask[32];
    std::snprintf(mask, sizeof mask, ") & 0x%llxull)", (1ull << w.bits) - 1);
    out += mask;
}

int write_operand(std::string& out, VIR_Expression* e, const Region& r, bool need_clean, int mode, int indent) {
    if (!e) return 0;
    Pass pass;
    bool cast = false;
    BitWidth cast_width;
    if (!r.is_real && mode != VR_RVALUE_4V_GEN && r.width.known()) {
        if (is_operator(e)) {
            if (need_clean && !clean_in(e, r)) {
                cast_width = r.width;
                cast = open_cast(out, cast_width, r.is_signed, r.constant);
            }
        } else {
            const ExprType t = type_of(e);
            // A value that C++ extends otherwise than the region: cast at its own width first.
            if (!t.is_real && !leaf_clean(e, r) && (need_clean || !surely_not_wider(r.width, t.width))) {
                cast_width = t.width;
                cast = open_cast(out, cast_width, r.is_signed, r.constant);
            }
        }
    }
    // An operand of at most 64 bits in a wider region: C++ would compute in 64 bits, so it
    // joins the region's big-integer type (after its own cast, which extends it as Verilog does).
    bool widen = false;
    if (memo.operator_depth > 0 && !is_operator(e) && !r.is_real && mode != VR_RVALUE_4V_GEN &&
        r.width.bits > 64) {
        const ExprType t = type_of(e);
        // (A literal is a C++ number unless its value needs more than 64 bits: 72'd1 is 1.)
        widen = !t.is_real && ((t.width.bits > 0 && t.width.bits <= 64) || e->get_kind() == VR_NUMBER_KIND);
    }
    if (widen) {
        out += integer_type_name(r.width.text, true, false, r.is_signed) + "(";
    }
    if (cast && mode == VR_OPERAND_GEN) mode = VR_RVALUE_GEN;  // the cast groups it
    if (widen && mode == VR_OPERAND_GEN) mode = VR_RVALUE_GEN;
    int result = 0;
    if (e->get_kind() == VR_STRING_EXPRESSION_KIND && !memo.text_strings) {
        // An operand: the number its characters make.
        out += string_value_text(*static_cast<VIR_StringExpression*>(e));
    } else {
        const bool op = is_operator(e);
        if (op) {
            memo.pending_node = e;
            memo.pending = r;
            ++memo.operator_depth;
        }
        result = e->generate_cpp(out, mode, indent, no_list());
        if (op) --memo.operator_depth;
        if (memo.pending_node == e) memo.pending_node = nullptr;
    }
    if (cast) close_cast(out, cast_width, r.constant);
    if (widen) out += ')';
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

// ---- Assignments -------------------------------------------------------------------------

int write_assigned_value(std::string& out, VIR_Expression* value, const AssignTarget& target, int mode, int indent,
                         VR_StringList& list, const ExprType* context) {
    if (!value) return 0;
    expr::Pass pass;
    expr::TextStrings strings(target.is_text);
    // A literal written to a four-valued target takes the form of its width (sc_logic, sc_lv).
    gen::FourValuedTarget hint(target.width.text);
    if (mode == VR_TRINARY_ASSIGN_GEN || mode == VR_TRINARY_ASSIGN_4V_GEN) {
        // The conditional assigns each branch to the target itself.
        memo.target_node = value;
        memo.target = target;
        int result = value->generate_cpp(out, mode, indent, list);
        if (memo.target_node == value) memo.target_node = nullptr;
        return result;
    }
    Region r = expr::region_of(value);
    if (context && !context->is_real && !r.is_real) {
        r.width = wider(context->width, r.width);
        r.is_signed = r.is_signed && context->is_signed;
    }
    if (!r.is_real && !target.is_real) r.width = wider(target.width, r.width);
    // A real target converts the exact value; a one-bit target (bool, sc_logic) takes the low bit.
    if (target.is_real) return expr::write_operand(out, value, r, true, mode, indent);
    if (r.is_real && mode != VR_RVALUE_4V_GEN) {
        // A real rounds to the nearest integer, halves away from zero, where C++ truncates.
        const bool one = target.width.bits == 1;
        out += one ? "sc_uint<1>(std::llround(" : "std::llround(";
        int result = expr::write_operand(out, value, r, true, mode, indent);
        out += one ? "))" : ")";
        return result;
    }
    const bool one_bit = target.width.bits == 1 && !target.is_text && !r.is_real && mode != VR_RVALUE_4V_GEN;
    auto* literal = vir_cast<VIR_Number>(value);
    const bool zero_or_one = literal && literal->get_kind() == VR_NUMBER_KIND && expr::literal_value(*literal) <= 1;
    if (one_bit && !zero_or_one && !(r.width.bits == 1 && expr::clean_in(value, r))) {
        out += "sc_uint<1>(";
        int result = expr::write_operand(out, value, r, false, mode, indent);
        out += ')';
        return result;
    }
    // A bit of a four-valued vector takes an sc_logic; names and literals write one themselves.
    const VR_Kind k = value->get_kind();
    if (target.logic_bit && mode == VR_RVALUE_4V_GEN && k != VR_NUMBER_KIND && k != VR_ID_EXPRESSION_KIND &&
        k != VR_ID_INDEXED_KIND) {
        out += "sc_logic(bool(sc_uint<1>(";
        int result = expr::write_operand(out, value, r, false, VR_RVALUE_GEN, indent);
        out += ")))";
        return result;
    }
    return expr::write_operand(out, value, r, false, mode, indent);
}

}  // namespace gen
