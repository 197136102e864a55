// Operators: binary, unary and conditional expressions as C++ expressions over SystemC values,
// grouped as the Verilog tree groups them and sized as Verilog sizes them (gen/expr_types.h).
#include <cctype>
#include <utility>

#include "gen/expr_texts.h"
#include "gen/expr_types.h"
#include "gen/gen.h"
#include "gen/literals.h"
#include "gen/port_temps.h"
#include "gen/proc_gen.h"
#include "ir/cast.h"

namespace {

using gen::no_list;
using gen::expr::Region;
using gen_text::BinaryClass;
using gen_text::UnaryClass;
namespace expr = gen::expr;

bool is_kind(const VIR* e, VR_Kind k) { return e && e->get_kind() == k; }

// The region a node is written in: the one its parent gave, or its own as a root.
struct Placement {
    Region region;
    bool root;
};

Placement place(const VIR_Expression* self) {
    Placement p;
    p.root = !expr::take_region(self, p.region);
    if (p.root) p.region = expr::region_of(self);
    return p;
}

// A root whose C++ value may differ above its width is cast to it: nobody else will. The cast
// is put around the text once it is written, when the C++ type written needs it. Records the
// C++ type of what the operator wrote.
class RootCast {
public:
    RootCast(std::string& out, const VIR_Expression* self, const Placement& p, int mode)
        : out_(out), self_(self), start_(out.size()), region_(p.region) {
        // A four-valued value keeps its x and z.
        open_ = p.root && mode != VR_RVALUE_4V_GEN && !expr::clean_in(self, p.region) && p.region.width.known();
    }
    ~RootCast() {
        // A constant of 32 bits in a C++ number is a number of its value either way: the C++
        // constants it stands in (bounds, template arguments) read no bits above.
        const bool word = region_.constant && region_.width.bits == 32 && type.builtin();
        if (open_ && !word) {
            std::string text = out_.substr(start_);
            out_.resize(start_);
            // An operand grouped by the cast it did not get is grouped here.
            if (!expr::wrap_cast(text, region_.width, region_.is_signed, region_.constant, type) && grouped)
                text = "(" + text + ")";
            out_ += text;
        } else if (open_ && grouped) {
            out_.insert(start_, "(");
            out_ += ")";
        }
        expr::record_type(self_, type);
    }
    // Whether a cast is expected to group the text.
    bool open() const { return open_; }
    gen::CppType type;  // the operator's own, then the cast's
    bool grouped = false;

private:
    std::string& out_;
    const VIR_Expression* self_;
    std::size_t start_;
    gen::expr::Region region_;
    bool open_ = false;
};

using gen::CppKind;
using gen::CppType;

// The operands of a comparison are sized together, apart from the comparison's own context.
Region compared_region(const VIR_BinaryExpression& b) {
    Region l = expr::region_of(b.get_left()), r = expr::region_of(b.get_right());
    Region c;
    c.is_real = l.is_real || r.is_real;
    c.width = gen::wider(l.width, r.width);
    c.is_signed = l.is_signed && r.is_signed;
    c.constant = b.get_is_const();
    return c;
}

// The width of an operator's value as Verilog sizes it on its own (a comparison is one bit, a
// sum as wide as its widest operand), which printing and temporaries take; the operand's
// width text when it is unknown.
int own_width(const VIR_Expression* self, std::string& out, VIR_Expression* operand, int indent) {
    const gen::BitWidth w = gen::type_of(self).width;
    if (w.known())
        out = w.text;
    else if (operand)
        operand->generate_h(out, VR_WIDTH_GEN, indent, no_list());
    return 0;
}

// ---- Binary -------------------------------------------------------------------------------

// A literal divisor with which C++'s own / and % cannot fail: known (no x or z digit, which
// reads 0), neither 0 nor -1 (the most negative value divided by -1 overflows).
bool safe_literal_divisor(const VIR_Expression* e) {
    auto* n = vir_cast<VIR_Number>(e);
    long long v = 0;
    return n && gen::literal_value(*n, v) && v != 0 && v != -1;
}

// A value that the model holds with x and z: a reference to a four-valued declaration, or a
// literal with x or z digits.
bool four_valued_operand(VIR_Expression* e, int indent) {
    if (auto* n = vir_cast<VIR_Number>(e)) {
        std::string scratch;
        n->generate_h(scratch, VR_XZ_SCAN_GEN, indent, no_list());
        return n->has_x || n->has_z;
    }
    auto* ref = vir_cast<VIR_IdExpression>(e);
    auto* decl = ref ? vir_cast<VIR_Declaration>(ref->get_declaration()) : nullptr;
    return decl && decl->four_valued;
}

// === and !== where an operand holds x or z: the four-valued bits of both sides compared.
bool four_valued_comparison(VIR_BinaryExpression& b, int indent) {
    const VR_UnaryBinaryOpType op = b.get_binary_operator();
    if (op != VR_EQT_BINARY && op != VR_NEQT_BINARY) return false;
    if (!compared_region(b).width.known() || compared_region(b).is_real) return false;
    return four_valued_operand(b.get_left(), indent) || four_valued_operand(b.get_right(), indent);
}

int write_four_valued_comparison(VIR_BinaryExpression& b, std::string& out, int indent) {
    const Region r = compared_region(b);
    gen::note_runtime_helpers();
    out += b.get_binary_operator() == VR_NEQT_BINARY ? "!lumo_same<" : "lumo_same<";
    out += r.width.text + ">(";
    auto operand = [&](VIR_Expression* e) {
        if (!four_valued_operand(e, indent)) return expr::write_operand(out, e, r, true, VR_RVALUE_GEN, indent);
        // At its own width: the comparison extends it with zeros.
        gen::FourValuedTarget own(gen::type_of(e).width.text);
        return e->generate_cpp(out, VR_RVALUE_4V_GEN, indent, no_list());
    };
    if (int res = operand(b.get_left())) return res;
    out += ", ";
    if (int res = operand(b.get_right())) return res;
    out += ")";
    return 0;
}

// A C++ number of 64 bits as the target of a conversion.
gen::AssignTarget number_target(bool is_signed) {
    gen::AssignTarget t;
    t.cpp = CppType::of(is_signed ? CppKind::int64 : CppKind::uint64);
    return t;
}

// The largest value of an unsigned count of the given width.
bool count_below(const Region& count, long long limit) {
    return count.width.bits > 0 && count.width.bits < 63 && (1LL << count.width.bits) - 1 < limit;
}

// a << n, a >> n and a >>> n. The count is sized on its own and read unsigned. >> fills with
// zeros also on a signed value, so the value shifts as the unsigned bits of its width; >>> on a
// signed value keeps its sign. A count that may reach the width goes through lumo_shl or
// lumo_shr, which shift every bit out where C++ would not say what happens.
int write_shift(VIR_BinaryExpression& b, const Region& r, BinaryClass cls, std::string& out, int left_mode,
                int right_mode, int indent, CppType& type) {
    VIR_Expression* left = b.get_left();
    VIR_Expression* right = b.get_right();
    const Region count = expr::region_of(right);
    // A narrow signed count is computed signed and read as its unsigned bits; a negative one of
    // 32 bits or more is beyond any width either way.
    const bool count_bits = count.is_signed && count.width.known() && count.width.bits < 32;
    long long c = 0;
    auto* n = vir_cast<VIR_Number>(right);
    const long limit = r.width.bits > 0 ? r.width.bits : 32;
    const bool literal = n && n->get_kind() == VR_NUMBER_KIND && gen::literal_value(*n, c);
    // A constant expression may not shift a negative C++ number left: the helper shifts its bits.
    const bool helper = !r.is_real && ((literal ? c < 0 || c >= limit : !count_below(count, limit)) ||
                                       (cls == BinaryClass::shift_left && r.is_signed && r.constant));
    const bool logical_on_signed = cls == BinaryClass::shift_right && r.is_signed && !r.is_real;
    // The unsigned bits shifted are signed again: at 64 bits no consumer casts them (C++ wraps
    // as Verilog does), and C++ would compare or divide them unsigned.
    const bool resigned = logical_on_signed && r.width.bits == 64;
    if (resigned) out += "sc_dt::int64(";
    if (helper) {
        gen::note_runtime_helpers();
        out += cls == BinaryClass::shift_left ? gen_text::shift_left_open : gen_text::shift_right_open;
        left_mode = right_mode = VR_RVALUE_GEN;
    }
    CppType lt;
    // The helper gives 0 once the count reaches the value's own length: a big value narrower
    // than its region is first taken at the region's width, where Verilog shifts it.
    const bool widen = helper && cls == BinaryClass::shift_left && !r.is_real && r.width.known() &&
                       r.width.bits > 64 &&
                       (expr::is_operator(left) || gen::type_of(left).width.bits != r.width.bits);
    const bool cast_signed = r.is_signed && !logical_on_signed;
    bool cast_left = (logical_on_signed || widen) && expr::open_cast(out, r.width, cast_signed, r.constant);
    if (cast_left && expr::is_template_name(left)) out += "+";
    if (int res = expr::write_operand(out, left, r, cls != BinaryClass::shift_left && !cast_left,
                                      cast_left ? VR_RVALUE_GEN : left_mode, indent, &lt))
        return res;
    if (cast_left) {
        expr::close_cast(out, r.width, cast_signed, r.constant);
        lt = expr::cast_type(r.width, cast_signed, r.constant);
    }
    out += helper ? gen_text::call_separator : gen_text::binary_operator(b.get_binary_operator()).text;
    // C++ shifts by a C++ number (a part of a big integer converts only by name).
    std::string amount;
    CppType amount_type;
    expr::SignBlind blind(right);
    if (int res = expr::write_operand(amount, right, count, true, right_mode, indent, &amount_type)) return res;
    if (count_bits) {
        if (expr::is_template_name(right)) amount = "+" + amount;
        expr::wrap_cast(amount, count.width, false, count.constant, amount_type);
    }
    out += helper ? amount : gen::converted(amount, amount_type, number_target(false));
    if (helper) out += ")";
    type = expr::promoted(lt, lt);
    if (resigned) {
        out += ")";
        type = CppType::of(CppKind::int64);
    }
    return 0;
}

// a ** b: the exponent sized on its own; exact in 64 bits, or in the region's big integers.
int write_power(VIR_BinaryExpression& b, const Region& r, std::string& out, int indent, CppType& type) {
    // A width of parameters may be wider than 64 bits in an instance.
    const bool wide = !r.is_real && (r.width.bits > 64 || (r.width.known() && r.width.bits == 0 &&
                                                           !gen::ConstantValue::held()));
    if (r.is_real) {
        out += gen_text::real_power_open;
        type = CppType::of(CppKind::real);
    } else if (wide) {
        out += std::string(r.is_signed ? gen_text::signed_wide_power_open : gen_text::wide_power_open) + r.width.text +
               ">(";
        type = gen::integer_cpp_type(r.width, r.is_signed);
    } else {
        out += r.is_signed ? gen_text::signed_power_open : gen_text::power_open;
        type = CppType::of(r.is_signed ? CppKind::int64 : CppKind::uint64);
    }
    if (!r.is_real) gen::note_runtime_helpers();
    // In 64 bits the base is a C++ number (a part of a big integer converts only by name).
    std::string base;
    CppType base_type;
    if (int res = expr::write_operand(base, b.get_left(), r, false, VR_RVALUE_GEN, indent, &base_type)) return res;
    out += wide || r.is_real ? base : gen::converted(base, base_type, number_target(r.is_signed));
    out += gen_text::power_separator;
    expr::SignBlind blind(b.get_right());
    if (int res = expr::write_operand(out, b.get_right(), expr::region_of(b.get_right()), true, VR_RVALUE_GEN, indent))
        return res;
    out += ")";
    return 0;
}

// Whether e, computed in big integers in region r, may come out shorter than the region: a
// big product, quotient, remainder or bitwise and that is zero is 32 bits long, and so is what
// is computed from it, so its complement would set only 33 bits. The complement of such a
// value takes it at the region's width first.
bool collapses(const Region& r, const VIR_Expression* e) {
    return !r.is_real && r.width.known() && r.width.bits > 64 && expr::is_operator(e);
}

int write_binary(VIR_BinaryExpression& b, std::string& out, int mode, int indent) {
    if (four_valued_comparison(b, indent)) return write_four_valued_comparison(b, out, indent);
    expr::Pass pass;
    const Placement p = place(&b);
    expr::OperatorScope scope;
    const Region& r = p.region;
    const auto& op = gen_text::binary_operator(b.get_binary_operator());
    RootCast cast(out, &b, p, mode);
    const bool group = mode == VR_OPERAND_GEN && !cast.open();
    cast.grouped = mode == VR_OPERAND_GEN && cast.open();
    if (group) out += "(";

    // Grouping: a left operand with another operator, and every binary right operand, are
    // parenthesised, so that the C++ text groups as the Verilog tree does.
    VIR_Expression* left = b.get_left();
    VIR_Expression* right = b.get_right();
    auto* left_binary = vir_cast<VIR_BinaryExpression>(left);
    const int left_mode =
        left_binary && left_binary->get_binary_operator() != b.get_binary_operator() ? VR_OPERAND_GEN : VR_RVALUE_GEN;
    const int right_mode = is_kind(right, VR_BINARY_EXPRESSION_KIND) ? VR_OPERAND_GEN : VR_RVALUE_GEN;

    // Both operands in one region; exact when need_clean. Their C++ types, as written.
    CppType lt, rt;
    auto both = [&](const Region& in, bool need_clean, const char* text) {
        if (int res = expr::write_operand(out, left, in, need_clean, left_mode, indent, &lt)) return res;
        out += text;
        return expr::write_operand(out, right, in, need_clean, right_mode, indent, &rt);
    };

    int res = 0;
    CppType& type = cast.type;
    switch (op.cls) {
    case BinaryClass::arithmetic:
    case BinaryClass::bitwise:
        res = both(r, false, op.text);
        type = expr::promoted(lt, rt);
        break;
    case BinaryClass::divide:
        if (safe_literal_divisor(right) || r.is_real) {
            res = both(r, true, op.text);
        } else {
            // A divisor that may be 0 or -1 would stop the model, where Verilog gives a value.
            gen::note_runtime_helpers();
            out += b.get_binary_operator() == VR_DIV_BINARY ? gen_text::divide_open : gen_text::modulus_open;
            if ((res = expr::write_operand(out, left, r, true, VR_RVALUE_GEN, indent, &lt))) break;
            out += gen_text::call_separator;
            if ((res = expr::write_operand(out, right, r, true, VR_RVALUE_GEN, indent, &rt))) break;
            out += ")";
        }
        type = expr::promoted(lt, rt);
        break;
    case BinaryClass::xnor:
        // One bit: the complement of a clean 0 or 1 is its logical not.
        if (r.width.bits == 1) {
            out += "!(";
            res = both(r, true, op.text);
            type = CppType::of(CppKind::boolean);
        } else {
            out += gen_text::xnor_open;
            const bool sized = collapses(r, left) || collapses(r, right);
            if (sized) expr::open_cast(out, r.width, r.is_signed, r.constant);
            res = both(r, false, op.text);
            if (sized && !res) expr::close_cast(out, r.width, r.is_signed, r.constant);
            type = expr::promoted(lt, rt);
        }
        if (!res) out += ")";
        break;
    case BinaryClass::compare:
        res = both(compared_region(b), true, op.text);
        type = CppType::of(CppKind::boolean);
        break;
    case BinaryClass::logical:
        if ((res = expr::write_truth(out, left, left_mode, indent))) break;
        out += op.text;
        res = expr::write_truth(out, right, right_mode, indent);
        type = CppType::of(CppKind::boolean);
        break;
    case BinaryClass::shift_left:
    case BinaryClass::shift_right:
    case BinaryClass::arith_shift_right:
        res = write_shift(b, r, op.cls, out, left_mode, right_mode, indent, type);
        break;
    case BinaryClass::power:
        res = write_power(b, r, out, indent, type);
        break;
    case BinaryClass::invalid:
        res = both(r, false, gen_text::invalid_operator);
        break;
    }
    if (res) return res;
    if (group) out += ")";
    return 0;
}

}  // namespace

int VIR2SystemC_BinaryExpression::generate_cpp(std::string& out, int mode, int indent, VR_StringList&) {
    switch (mode) {
    case VR_LOCAL_DECL_GEN:
        return 0;
    case VR_EVENT_GEN:
        return proc_gen::join_events(out, {left, right}, indent);
    default:
        return write_binary(*static_cast<VIR_BinaryExpression*>(this), out, mode, indent);
    }
}

int VIR2SystemC_BinaryExpression::generate_h(std::string& out, int mode, int indent, VR_StringList& list) {
    switch (mode) {
    case VR_ANALYSIS_GEN:
        if (left) left->generate_h(out, mode, indent, no_list());
        if (right) right->generate_h(out, mode, indent, no_list());
        return 0;
    case VR_WIDTH_GEN:
        return own_width(this, out, left, indent);
    case VR_SENSITIVITY_GEN:
        if (left)
            if (int r = left->generate_h(out, mode, indent, list)) return r;
        return right ? right->generate_h(out, mode, indent, list) : 0;
    case VR_INPUT_BIND_GEN:
        return gen::bind_value(out, this, gen::temporary_name(this, indent), indent);
    case VR_OUTPUT_BIND_GEN:
        out += gen_text::output_bound_binary;
        return 0;
    default:
        return 0;
    }
}

// ---- Unary -------------------------------------------------------------------------------

namespace {

// A reference to a vector that is an sc_uint or sc_int (or a big one): it has the reduction
// methods itself. Everything else (bool, int, literals, results of operators) is cast first.
bool has_reductions(const VIR_Expression* e) {
    auto* ref = vir_cast<VIR_IdExpression>(e);
    if (!ref || ref->get_kind() != VR_ID_EXPRESSION_KIND || ref->get_next()) return false;
    const VIR* d = ref->get_declaration();
    auto* decl = vir_cast<VIR_Declaration>(d);
    if (!decl || decl->four_valued) return false;
    switch (d->get_kind()) {
    case VR_NET_DECLARATION_KIND:
    case VR_DRIVING_NET_DECLARATION_KIND:
    case VR_REGISTER_DECLARATION_KIND:
        break;
    case VR_SIGNAL_DECLARATION_KIND: {
        VR_VariableType v = static_cast<const VIR_SignalDeclaration*>(d)->get_var_type();
        if (v != VR_NONE_VARIABLE && v != VR_REG_VARIABLE) return false;
        break;
    }
    default:
        return false;
    }
    const gen::ExprType t = gen::type_of_declaration(d);
    return t.width.known() && t.width.bits != 1;
}

// A reference to a four-valued declaration: its reductions are four-valued.
bool four_valued_reference(const VIR_Expression* e) {
    auto* ref = vir_cast<VIR_IdExpression>(e);
    auto* decl = ref ? vir_cast<VIR_Declaration>(ref->get_declaration()) : nullptr;
    return decl && decl->four_valued;
}

int write_reduction(VIR_UnaryExpression& u, const gen_text::UnaryOperator& op, std::string& out, int mode,
                    int indent) {
    VIR_Expression* operand = u.get_operand();
    if (four_valued_reference(operand)) {
        // sc_lv reductions propagate x and z as Verilog does.
        out += "sc_logic(";
        if (int r = operand->generate_cpp(out, VR_NAME_PART_GEN, indent, no_list())) return r;
        out += op.reduce;
        out += ")";
        if (mode != VR_RVALUE_4V_GEN) out += ".to_bool()";
        return 0;
    }
    const Region own = expr::region_of(operand);
    if (gen::ConstantValue::held() && own.width.known() && own.width.bits <= 64) {
        // SystemC's reductions are no constant expressions (parameter A = &P;).
        static const std::pair<VR_UnaryBinaryOpType, const char*> constant_forms[] = {
            {VR_AND_UB, "lumo_reduce_and("},     {VR_NAND_UNARY, "!lumo_reduce_and("}, {VR_OR_UB, "lumo_reduce_or("},
            {VR_NOR_UNARY, "!lumo_reduce_or("}, {VR_XOR_UB, "lumo_reduce_xor("},    {VR_XNOR_UB, "!lumo_reduce_xor("}};
        for (const auto& form : constant_forms)
            if (form.first == u.get_unary_operator()) {
                gen::note_runtime_helpers();
                out += form.second;
                if (int r = expr::write_operand(out, operand, own, false, VR_RVALUE_GEN, indent)) return r;
                out += ", " + own.width.text + ")";
                return 0;
            }
    }
    if (has_reductions(operand)) {
        if (int r = operand->generate_cpp(out, VR_RVALUE_GEN, indent, no_list())) return r;
        out += op.reduce;
        return 0;
    }
    const bool cast = expr::open_cast(out, own.width, false, false);
    if (cast && expr::is_template_name(operand)) out += "+";
    if (int r = expr::write_operand(out, operand, own, !cast, VR_RVALUE_GEN, indent)) return r;
    if (cast) expr::close_cast(out, own.width, false, false);
    out += op.reduce;
    return 0;
}

// Whether text from from is one call of a plain name (a cast: sc_biguint<65>(x)). In a class
// template g++ reads (~(T(U(n))) + y) as a cast to a type T(U n), so such an operand stands
// bare after a prefix operator, which binds looser than the call.
bool single_call(const std::string& text, std::size_t from) {
    std::size_t i = from;
    if (i >= text.size() || !(std::isalpha(static_cast<unsigned char>(text[i])) || text[i] == '_')) return false;
    while (i < text.size() && (std::isalnum(static_cast<unsigned char>(text[i])) || text[i] == '_' ||
                               text[i] == ':' || text[i] == '<' || text[i] == '>'))
        ++i;
    if (i >= text.size() || text[i] != '(') return false;
    int depth = 0;
    for (; i < text.size(); ++i) {
        if (text[i] == '(') ++depth;
        else if (text[i] == ')' && --depth == 0) return i + 1 == text.size();
    }
    return false;
}

int write_unary(VIR_UnaryExpression& u, std::string& out, int mode, int indent) {
    const auto& op = gen_text::unary_operator(u.get_unary_operator());
    if (op.cls == UnaryClass::invalid) return 0;
    expr::Pass pass;
    const Placement p = place(&u);
    const Region& r = p.region;
    VIR_Expression* operand = u.get_operand();
    expr::OperatorScope scope;
    if (op.cls == UnaryClass::reduction) {
        expr::record_type(&u, CppType::of(CppKind::boolean));
        return write_reduction(u, op, out, mode, indent);
    }
    RootCast cast(out, &u, p, mode);
    int res = 0;
    CppType t;
    std::size_t operand_start = std::string::npos;  // where a parenthesised operand starts
    switch (op.cls) {
    case UnaryClass::plus:
        out += "+(";
        operand_start = out.size();
        res = expr::write_operand(out, operand, r, false, VR_RVALUE_GEN, indent, &t);
        cast.type = expr::promoted(t, t);
        break;
    case UnaryClass::minus:
        out += "-(";
        operand_start = out.size();
        res = expr::write_operand(out, operand, r, false, VR_RVALUE_GEN, indent, &t);
        cast.type = expr::promoted(t, t);
        break;
    case UnaryClass::logical_not:
        out += "!(";
        res = expr::write_truth(out, operand, VR_RVALUE_GEN, indent);
        cast.type = CppType::of(CppKind::boolean);
        break;
    default:  // negation: of one bit, the logical not of a clean 0 or 1
        if (r.width.bits == 1 && !r.is_real) {
            out += "!(";
            res = expr::write_operand(out, operand, r, true, VR_RVALUE_GEN, indent);
            cast.type = CppType::of(CppKind::boolean);
        } else {
            // The ~ of a SystemC bit reference is its logical not: the bit is read as a number.
            out += "~(";
            operand_start = out.size();
            std::string bit;
            res = expr::write_operand(bit, operand, r, false, VR_RVALUE_GEN, indent, &t);
            if (collapses(r, operand)) expr::wrap_cast(bit, r.width, r.is_signed, r.constant, t);
            out += t.part && t.kind == CppKind::boolean ? "bool(" + bit + ")" : bit;
            cast.type = expr::promoted(t, t);
        }
        break;
    }
    if (res) return res;
    if (operand_start != std::string::npos && single_call(out, operand_start))
        out.erase(operand_start - 1, 1);
    else
        out += ")";
    return 0;
}

}  // namespace

int VIR2SystemC_UnaryExpression::generate_cpp(std::string& out, int mode, int indent, VR_StringList&) {
    switch (mode) {
    case VR_LOCAL_DECL_GEN:
        return 0;
    case VR_EVENT_GEN:
        return operand ? operand->generate_cpp(out, mode, indent, no_list()) : 0;
    default:
        return write_unary(*static_cast<VIR_UnaryExpression*>(this), out, mode, indent);
    }
}

int VIR2SystemC_UnaryExpression::generate_h(std::string& out, int mode, int indent, VR_StringList& list) {
    switch (mode) {
    case VR_WIDTH_GEN:
        return own_width(this, out, operand, indent);
    case VR_ANALYSIS_GEN:
        if (operand) operand->generate_h(out, mode, indent, no_list());
        return 0;
    case VR_SENSITIVITY_GEN:
        return operand ? operand->generate_h(out, mode, indent, list) : 0;
    case VR_INPUT_BIND_GEN:
        return gen::bind_value(out, this, gen::temporary_name(this, indent), indent);
    case VR_OUTPUT_BIND_GEN:
        out += gen_text::output_bound_unary;
        return 0;
    default:
        return 0;
    }
}

// ---- Conditional -------------------------------------------------------------------------

namespace {

int write_condition(VIR_Expression* cond, std::string& out, int indent) {
    return expr::write_truth(out, cond, VR_RVALUE_GEN, indent);
}

// c ? a : b as a value; both branches are converted to the conditional's type where C++ would
// otherwise find two types: declared so (expr::branches_need_conversion), or written so (two
// SystemC types of different classes).
int write_conditional_value(VIR_TrinaryExpression& c, std::string& out, int mode, int indent) {
    expr::Pass pass;
    const Placement p = place(&c);
    const Region& r = p.region;
    const bool four_valued = mode == VR_RVALUE_4V_GEN;
    const int branch_mode = four_valued ? VR_RVALUE_4V_GEN : VR_RVALUE_GEN;
    expr::OperatorScope scope;
    RootCast cast(out, &c, p, mode);

    std::string test, then_text, else_text;
    CppType a, b;
    if (int res = write_condition(c.get_if_exp(), test, indent)) return res;
    if (int res = expr::write_operand(then_text, c.get_then_exp(), r, false, branch_mode, indent, &a)) return res;
    if (int res = expr::write_operand(else_text, c.get_else_exp(), r, false, branch_mode, indent, &b)) return res;
    // (What SystemC computes big integers in depends on the operator: sc_unsigned - sc_unsigned
    // is an sc_signed. Only objects of a known width are sure to be of one type.)
    // An operator of a width of parameters is a big integer's in some instances.
    const bool width_kind = a.kind == CppKind::width_signed || a.kind == CppKind::width_unsigned;
    const bool same = a.kind == b.kind && a.part == b.part && a.width.text == b.width.text &&
                      !(a.big() && a.width.text.empty()) &&
                      !(width_kind && (expr::is_operator(c.get_then_exp()) || expr::is_operator(c.get_else_exp())));
    const bool convert = expr::branches_need_conversion(c) ||
                         (!four_valued && !r.is_real && !same && !(a.builtin() && !a.part && b.builtin() && !b.part));
    CppType converted = expr::promoted(a, b);
    auto branch = [&](std::string& text) {
        if (!convert) return;
        if (four_valued && r.width.bits == 1) {
            text = "sc_logic(" + text + ")";
            converted = CppType::of(CppKind::logic);
        } else if (four_valued && r.width.known()) {
            text = "sc_lv<" + r.width.text + ">(" + text + ")";
            converted = CppType::of(CppKind::lv);
        } else if (r.is_real) {
            text = "double(" + text + ")";
            converted = CppType::of(CppKind::real);
        } else if (!four_valued) {
            std::string open;
            if (expr::open_cast(open, r.width, r.is_signed, r.constant)) {
                text = open + text;
                expr::close_cast(text, r.width, r.is_signed, r.constant);
                converted = expr::cast_type(r.width, r.is_signed, r.constant);
            }
        }
    };
    branch(then_text);
    branch(else_text);
    out += "(" + test + " ? " + then_text + " : " + else_text + ")";
    // Two branches of one type keep it; else C++ converts them to a common arithmetic type.
    cast.type = convert ? converted : same ? a : expr::promoted(a, b);
    return 0;
}

// if/else with the assignment of each branch, the start text taken from the top of the list.
int write_conditional_assignment(VIR_TrinaryExpression& c, std::string& out, int mode, int indent,
                                 VR_StringList& list) {
    expr::Pass pass;
    gen::AssignTarget target;
    if (!expr::take_target(&c, target)) {
        gen::ExprType own = gen::type_of(&c);
        target = gen::AssignTarget{own.width, own.is_real};
    }
    std::string start;
    if (!list.empty()) {
        start = std::move(list.back());
        list.pop_back();
    }
    std::string t;
    gen::tabs(t, indent);
    out += t;
    out += "if( ";
    if (int res = write_condition(c.get_if_exp(), out, indent)) return res;
    out += " )\n" + t + "{\n";
    // Each branch writes the target one level deeper: every line of it (a bit copy's refresh
    // comes before the target itself).
    std::string deeper = "\t";
    for (char ch : start) {
        deeper += ch;
        if (ch == '\n') deeper += '\t';
    }
    start = std::move(deeper);
    const int value_mode = mode == VR_TRINARY_ASSIGN_4V_GEN ? VR_RVALUE_4V_GEN : VR_RVALUE_GEN;
    gen::ExprType own = gen::type_of(&c);  // both branches' width and signedness
    if (target.unsigned_context) own.is_signed = false;
    if (!own.is_real && target.context.known()) own.width = gen::wider(own.width, target.context);
    gen::AssignTarget inner = target;
    inner.unsigned_context = !own.is_signed;
    if (!own.is_real) inner.context = own.width;
    auto branch = [&](VIR_Expression* e) {
        if (is_kind(e, VR_TRINARY_EXPRESSION_KIND)) {
            list.push_back(start);
            gen::write_assigned_value(out, e, inner, mode, indent + 1, list);
        } else {
            out += start;
            gen::write_assigned_value(out, e, target, value_mode, indent, no_list(), &own);
        }
    };
    branch(c.get_then_exp());
    out += ";\n" + t + "}\n" + t + "else\n" + t + "{\n";
    branch(c.get_else_exp());
    out += ";\n" + t + "}";
    return 0;
}

// The scan of a branch: a literal, a concatenation, or a conditional one level down.
bool branch_has_z(VIR_Expression* e, int kind, std::string&, int indent) {
    return is_kind(e, VR_Kind(kind)) && gen::holds_z(e, indent);
}

}  // namespace

int VIR2SystemC_TrinaryExpression::generate_cpp(std::string& out, int mode, int indent, VR_StringList& list) {
    auto& self = *static_cast<VIR_TrinaryExpression*>(this);
    switch (mode) {
    case VR_LOCAL_DECL_GEN:
        return 0;
    case VR_EVENT_GEN:
        // The condition chooses the branch: a change of it alone changes the value.
        return proc_gen::join_events(out, {if_exp, then_exp, else_exp}, indent);
    case VR_TRINARY_ASSIGN_GEN:
    case VR_TRINARY_ASSIGN_4V_GEN:
        return write_conditional_assignment(self, out, mode, indent, list);
    default:
        return write_conditional_value(self, out, mode, indent);
    }
}

int VIR2SystemC_TrinaryExpression::generate_h(std::string& out, int mode, int indent, VR_StringList& list) {
    switch (mode) {
    case VR_ANALYSIS_GEN:
        for (VIR_Expression* e : {if_exp, then_exp, else_exp})
            if (e) e->generate_h(out, mode, indent, no_list());
        return 0;
    case VR_XZ_SCAN_GEN:
        if (!has_z)
            has_z = branch_has_z(then_exp, VR_NUMBER_KIND, out, indent) ||
                    branch_has_z(else_exp, VR_NUMBER_KIND, out, indent) ||
                    branch_has_z(then_exp, VR_CONCATENATION_KIND, out, indent) ||
                    branch_has_z(else_exp, VR_CONCATENATION_KIND, out, indent) ||
                    branch_has_z(then_exp, VR_TRINARY_EXPRESSION_KIND, out, indent) ||
                    branch_has_z(else_exp, VR_TRINARY_EXPRESSION_KIND, out, indent);
        return 0;
    case VR_WIDTH_GEN:
        return own_width(this, out, then_exp, indent);
    case VR_SENSITIVITY_GEN:
        for (VIR_Expression* e : {if_exp, then_exp, else_exp})
            if (e)
                if (int r = e->generate_h(out, mode, indent, list)) return r;
        return 0;
    case VR_INPUT_BIND_GEN:
        return gen::bind_value(out, this, gen::temporary_name(this, indent), indent);
    case VR_OUTPUT_BIND_GEN:
        out += gen_text::output_bound_trinary;
        return 0;
    default:
        return 0;
    }
}
