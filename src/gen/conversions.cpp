// The one conversion of a value into what takes it: an assignment's target, a function's or
// task's argument, a port's temporary, a condition. The value is sized as Verilog sizes it by
// the target (gen/expr_types.h), then converted where C++ would not convert it into the
// target's type on its own: a SystemC integer of the other signedness or size class, a bit or
// part of a vector, a big integer into a C++ number, a truth value or a real.
#include "gen/decl_types.h"
#include "gen/expr_types.h"
#include "gen/gen.h"
#include "gen/literals.h"
#include "gen/names.h"
#include "ir/cast.h"

namespace gen {

AssignTarget AssignTarget::condition() {
    AssignTarget t;
    t.truth = true;
    t.cpp = CppType::of(CppKind::boolean);
    return t;
}

namespace {

// A text that a member call can follow without parentheses: a name, or a call of one.
bool simple(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && (std::isalnum(static_cast<unsigned char>(text[i])) || text[i] == '_' ||
                               text[i] == ':' || text[i] == '.'))
        ++i;
    if (i == text.size()) return i > 0;
    if (i == 0 || text[i] != '(' || text.back() != ')') return false;
    int depth = 0;
    for (std::size_t k = i; k < text.size(); ++k) {
        if (text[k] == '(') ++depth;
        if (text[k] == ')' && --depth == 0 && k + 1 != text.size()) return false;
    }
    return true;
}

std::string grouped(const std::string& text) { return simple(text) ? text : "(" + text + ")"; }


// The width of a C++ number type, for the SystemC integer that converts into it.
const char* builtin_width(CppKind k) {
    switch (k) {
    case CppKind::boolean:
        return "1";
    case CppKind::int32:
    case CppKind::uint32:
        return "32";
    default:
        return "64";
    }
}

bool integer_kind(CppKind k) {
    switch (k) {
    case CppKind::sc_int:
    case CppKind::sc_uint:
    case CppKind::big_signed:
    case CppKind::big_unsigned:
    case CppKind::width_signed:
    case CppKind::width_unsigned:
        return true;
    default:
        return false;
    }
}

// A value of type from initialises a target of type to (an integer type of SystemC) as it is.
bool takes_as_is(const CppType& from, const CppType& to) {
    // C++ numbers convert into every SystemC integer (a part of a big integer takes 64 bits of
    // one, unextended); bits and parts only into C++ numbers.
    if (from.builtin() && !from.part) return !(to.part && (to.kind == CppKind::big_signed || to.kind == CppKind::big_unsigned));
    if (from.kind == CppKind::boolean) return false;
    // A part of a 64-bit integer converts into its own class (sc_uint_subref_r into sc_uint);
    // one of a big integer into none.
    if (from.part && from.kind != CppKind::sc_uint && from.kind != CppKind::sc_int) return false;
    const bool both_big = (from.kind == CppKind::big_signed || from.kind == CppKind::big_unsigned) &&
                          (to.kind == CppKind::big_signed || to.kind == CppKind::big_unsigned);
    if (both_big && !from.part) return true;
    const bool width_kinds = (from.kind == CppKind::width_signed || from.kind == CppKind::width_unsigned) &&
                             (to.kind == CppKind::width_signed || to.kind == CppKind::width_unsigned);
    // What C++ computes lumo_uint values in (uint64 or sc_unsigned) converts into any of them.
    if (width_kinds && !from.part && from.width.text.empty()) return true;
    if (from.kind != to.kind) return false;
    // lumo_uint<W> of one width is of another type than of another width.
    return !width_kinds || from.width.text == to.width.text;
}

}  // namespace

std::string converted(const std::string& value, const CppType& type, const AssignTarget& target) {
    const CppType& to = target.cpp;
    // A type the translator does not know (a refused call) is left as it is.
    if (type.kind == CppKind::unknown) return value;
    std::string text = value;
    CppType from = type;
    // A four-valued value goes into a two-valued target by its bits (x and z read 0): a vector
    // through the SystemC integer of its width.
    if (from.kind == CppKind::logic && to.kind != CppKind::logic) {
        text = grouped(text) + ".to_bool()";
        from = CppType::of(CppKind::boolean);
    }
    if (from.kind == CppKind::lv && to.kind != CppKind::lv) {
        if (!from.width.known()) return grouped(text) + ".to_uint64()";
        // A part (sc_subref_r) converts into an sc_lv only.
        if (from.part) text = "sc_lv<" + from.width.text + ">(" + text + ")";
        text = integer_type_name(from.width.text, from.width.bits > 64, from.width.bits == 0, false) + "(" + text + ")";
        from = integer_cpp_type(from.width, false);
    }
    if (target.truth) return from.big() ? "(" + grouped(text) + " != 0)" : text;
    if (target.is_real || to.kind == CppKind::real) {
        // SystemC's big integers convert into a double only by name.
        if (from.big()) return grouped(text) + ".to_double()";
        return text;
    }
    if (to.builtin()) {
        if (!from.big()) return text;
        const bool is_signed = to.kind == CppKind::int32 || to.kind == CppKind::int64;
        return integer_type_name(builtin_width(to.kind), false, false, is_signed) + "(" + text + ")";
    }
    if (to.kind == CppKind::logic) {
        // One bit (the value is sized for it).
        if (from.kind == CppKind::logic) return text;
        AssignTarget bit;
        bit.cpp = CppType::of(CppKind::boolean);
        return "sc_logic(bool(" + converted(text, from, bit) + "))";
    }
    if (to.kind == CppKind::lv) {
        if (from.kind == CppKind::lv || (from.builtin() && !from.part) || !to.width.known()) return text;
        return "sc_lv<" + to.width.text + ">(" + text + ")";
    }
    if (!integer_kind(to.kind) || takes_as_is(from, to)) return text;
    const bool symbolic = to.width.bits == 0;
    if (symbolic) note_runtime_helpers();
    return integer_type_name(to.width.text, to.width.bits > 64, symbolic, to.is_signed()) + "(" + text + ")";
}

// ---- Targets ---------------------------------------------------------------------------------

namespace {

// The C++ type that an assignment to lvalue writes into.
CppType target_cpp_type(const VIR_Expression* lvalue) {
    if (!lvalue) return {};
    switch (lvalue->get_kind()) {
    case VR_ID_EXPRESSION_KIND: {
        auto* ref = static_cast<const VIR_IdExpression*>(lvalue);
        const VIR_IdExpression* last = ref->get_next() ? last_part(ref) : ref;
        if (last != ref && last->get_kind() != VR_ID_EXPRESSION_KIND) return target_cpp_type(last);
        return cpp_type_of_declaration(last->get_declaration());
    }
    case VR_ID_INDEXED_KIND: {
        auto* s = static_cast<const VIR_IdIndexed*>(lvalue);
        if (s->get_is_memory_select()) return cpp_type_of_declaration(s->get_declaration());
        auto* d = vir_cast<VIR_Declaration>(s->get_declaration());
        if (d && d->four_valued) return CppType::of(CppKind::logic, true);
        return CppType::of(CppKind::boolean, true);
    }
    case VR_ID_VECTORED_KIND: {
        auto* s = static_cast<const VIR_IdVectored*>(lvalue);
        const CppType vector = cpp_type_of_declaration(s->get_declaration());
        if (s->get_indexes() && s->get_indexes()->size() > 0) return {};  // bits of a memory word: any value
        if (s->get_is_full_range()) return vector;
        if (vector.kind == CppKind::lv) return CppType::of(CppKind::lv, true);
        const BitWidth w = type_of(lvalue).width;
        CppType part = integer_cpp_type(w, vector.is_signed() && vector.kind != CppKind::real);
        part.part = true;
        if (!integer_kind(vector.kind)) part.kind = CppKind::sc_uint;
        return part;
    }
    case VR_CONCATENATION_KIND:
        // The temporary that the parts are split from.
        return integer_cpp_type(type_of(lvalue).width, false);
    default:
        return {};
    }
}

}  // namespace

AssignTarget target_of(const VIR_Expression* lvalue) {
    ExprType t = type_of(lvalue);
    AssignTarget target{t.width, t.is_real};
    target.cpp = target_cpp_type(lvalue);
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
    target.cpp = cpp_type_of_declaration(declaration);
    auto* d = vir_cast<VIR_Declaration>(declaration);
    target.logic_bit = d && d->four_valued && t.width.bits == 1;
    return target;
}

// ---- Assignments -----------------------------------------------------------------------------

namespace {

bool zero_or_one(const VIR_Expression* value) {
    auto* literal = vir_cast<VIR_Number>(value);
    long long v = 0;
    return literal && literal->get_kind() == VR_NUMBER_KIND && literal_value(*literal, v) && (v == 0 || v == 1 || v == -1);
}

// The value sized by its target: text and the C++ type it has.
int sized_value(std::string& text, CppType& type, VIR_Expression* value, const AssignTarget& target, int mode,
                int indent, const ExprType* context) {
    expr::Region r = expr::region_of(value);
    if (context && !context->is_real && !r.is_real) {
        r.width = wider(context->width, r.width);
        r.is_signed = r.is_signed && context->is_signed;
    }
    if (!r.is_real && !target.is_real && !target.own_width) r.width = wider(target.width, r.width);
    // A real target converts the exact value.
    if (target.is_real) return expr::write_operand(text, value, r, true, mode, indent, &type);
    if (r.is_real && mode != VR_RVALUE_4V_GEN) {
        // A real rounds to the nearest integer, halves away from zero, and wraps around at the
        // target's width, where C++ truncates and stops at 64 bits.
        note_runtime_helpers();
        const bool one = target.width.bits == 1, wide = target.width.bits > 64;
        std::string real;
        int result = expr::write_operand(real, value, r, true, mode, indent);
        text += one ? "sc_uint<1>(lumo_round(" + real + "))"
                    : wide ? "lumo_round<" + target.width.text + ">(" + real + ")" : "lumo_round(" + real + ")";
        type = one ? CppType::of(CppKind::sc_uint) : wide ? integer_cpp_type(target.width, true) : CppType::of(CppKind::int64);
        return result;
    }
    // A one-bit target (bool, sc_logic) takes the low bit.
    // Extended to a wider port, the value must be exact at its own width.
    if (target.own_width && !r.is_real && mode != VR_RVALUE_4V_GEN && target.width.bits != 1 &&
        !(r.width.bits && target.width.bits && target.width.bits <= r.width.bits))
        return expr::write_operand(text, value, r, true, mode, indent, &type);
    const bool one_bit = target.width.bits == 1 && mode != VR_RVALUE_4V_GEN;
    if (one_bit && !zero_or_one(value) && !(r.width.bits == 1 && expr::clean_in(value, r))) {
        if (ConstantValue::held()) {
            // SystemC's integers are no constant expressions.
            text += "((";
            int result = expr::write_operand(text, value, r, false, mode, indent);
            text += ") & 1)";
            type = CppType::of(CppKind::int32);
            return result;
        }
        text += "sc_uint<1>(";
        int result = expr::write_operand(text, value, r, false, mode, indent);
        text += ')';
        type = CppType::of(CppKind::sc_uint);
        return result;
    }
    // A bit of a four-valued vector takes an sc_logic; names and literals write one themselves.
    const VR_Kind k = value->get_kind();
    if (target.logic_bit && mode == VR_RVALUE_4V_GEN && k != VR_NUMBER_KIND && k != VR_ID_EXPRESSION_KIND &&
        k != VR_ID_INDEXED_KIND) {
        text += "sc_logic(bool(sc_uint<1>(";
        int result = expr::write_operand(text, value, r, false, VR_RVALUE_GEN, indent);
        text += ")))";
        type = CppType::of(CppKind::logic);
        return result;
    }
    return expr::write_operand(text, value, r, false, mode, indent, &type);
}

}  // namespace

int write_assigned_value(std::string& out, VIR_Expression* value, const AssignTarget& target, int mode, int indent,
                         VR_StringList& list, const ExprType* context) {
    if (!value) return 0;
    expr::Pass pass;
    // A literal written to a four-valued target takes the form of its width (sc_logic, sc_lv).
    FourValuedTarget hint(target.width.text);
    if (mode == VR_TRINARY_ASSIGN_GEN || mode == VR_TRINARY_ASSIGN_4V_GEN) {
        // The conditional assigns each branch to the target itself.
        expr::hold_target(value, target);
        int result = value->generate_cpp(out, mode, indent, list);
        expr::drop_target(value);
        return result;
    }
    if (target.truth) return expr::write_truth(out, value, mode, indent);
    std::string text;
    CppType type;
    const int result = sized_value(text, type, value, target, mode, indent, context);
    out += mode == VR_RVALUE_4V_GEN ? text : converted(text, type, target);
    return result;
}

}  // namespace gen
