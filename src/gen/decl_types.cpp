/*
 * Turns a declaration's bounds into the C++ text of its width, and that text into the names of
 * SystemC types for members, signals, ports and channels. Bounds are first generated as C++ text,
 * then either folded to a number when both are literals or joined into an expression that depends
 * on parameters. compute_width stores the result in the declaration, and the type functions read
 * it there, so it has to run before them. They also look at how the declaration is written, to
 * choose the signal class and its writer policy.
 */
#include "gen/decl_types.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>

#include "driver/settings.h"
#include "gen/gen.h"
#include "gen/names.h"
#include "gen/literals.h"
#include "ir/cast.h"

namespace gen {

namespace {

// Type texts.
namespace type_text {
// Indexed by signedness, then by size class: up to 64 bits, wider, or symbolic. The rows must stay
// in this order because integer_type_name uses its bool directly as the index.
const char* const integer[2][3] = {{"sc_uint<", "sc_biguint<", "lumo_uint<"},   // unsigned
                                   {"sc_int<", "sc_bigint<", "lumo_int<"}};     // signed
const char* const many_writers = ", SC_MANY_WRITERS>";
}  // namespace type_text

// Null for anything but an integer literal. A real number is of another kind, so a bound written
// as one takes the symbolic path.
const VIR_Number* literal(const VIR_Expression* e) {
    return e && e->get_kind() == VR_NUMBER_KIND ? static_cast<const VIR_Number*>(e) : nullptr;
}

bool literal_is(const VIR_Expression* e, long long value) {
    long long v = 0;
    return literal(e) && literal_value(*literal(e), v) && v == value;
}

// A literal bound's value: its bits, not its text ("0x10" is 16).
long long bound_value(const VIR_Expression* e, const std::string& text) {
    // The node must be a literal, since it is dereferenced unchecked. The text is read only when
    // literal_value cannot give a number.
    long long v = 0;
    return literal_value(*literal(e), v) ? v : read_decimal(text);
}

// A null expression gives an empty text and result 0. On failure the text may be partial, so a
// caller that cares has to pass result.
std::string value_text(VIR_Expression* e, int indent, int* result = nullptr) {
    std::string text;
    // Must be alive while the expression is generated: the text becomes a template argument or
    // array size, where SystemC's integers cannot stand, and sized_value picks plain C++
    // arithmetic while it is held.
    ConstantValue constant;  // a bound
    int r = e ? e->generate_cpp(text, VR_RVALUE_GEN, indent, no_list()) : 0;
    if (result) *result = r;
    return text;
}

// "-7" rebases an index of [x:7] to 0; a negative low bound adds its magnitude.
std::string literal_offset(const VIR_Expression* lsb, const std::string& text) {
    long long v = bound_value(lsb, text);
    return (v < 0 ? "+" : "-") + std::to_string(v < 0 ? -v : v);
}

// Where a bound's text stands in a sum: as the first term, or subtracted.
enum class Place { first, subtracted };

// Operators that bind looser than + need parentheses in either place: A << B followed by + 1 would
// otherwise shift by B + 1. Kinds not listed get them as well, which costs nothing but characters.
bool needs_parentheses(const VIR_Expression* e, Place place) {
    if (!e) return false;
    switch (e->get_kind()) {
    case VR_ID_EXPRESSION_KIND:
    case VR_ID_INDEXED_KIND:
    case VR_ID_VECTORED_KIND:
    case VR_NUMBER_KIND:
    case VR_REAL_NUMBER_KIND:
    case VR_FUNCTION_CALL_KIND:
    case VR_UNARY_EXPRESSION_KIND:
        return false;
    case VR_BINARY_EXPRESSION_KIND:
        switch (static_cast<const VIR_BinaryExpression*>(e)->get_binary_operator()) {
        case VR_MUL_BINARY:
        case VR_DIV_BINARY:
        case VR_MOD_BINARY:
        case VR_POWER_BINARY:  // written as a call
            return false;
        // A sum keeps its meaning as the first term, but subtracting B + 1 without parentheses
        // would give A - B + 1.
        case VR_PLUS_UB:
        case VR_MINUS_UB:
            return place == Place::subtracted;
        default:
            return true;
        }
    default:
        return true;
    }
}

std::string term(const VIR_Expression* e, const std::string& text, Place place) {
    return needs_parentheses(e, place) ? "(" + text + ")" : text;
}

// The order of the bounds does not matter: [7:0] and [0:7] both give 8.
std::string literal_width(long long msb, long long lsb) { return std::to_string(std::llabs(msb - lsb) + 1); }

void erase_trailing_blank(std::string& text) {
    if (!text.empty() && text.back() == ' ') text.pop_back();
}

}  // namespace

std::string width_expression(const VIR_Expression* first, const std::string& first_text,
                             const VIR_Expression* second, const std::string& second_text) {
    if (literal_is(second, 0)) {
        // [N-1:0] is N wide: "N - 1" loses its " - 1" rather than gaining " + 1".
        auto* b = first && first->get_kind() == VR_BINARY_EXPRESSION_KIND
                      ? static_cast<const VIR_BinaryExpression*>(first)
                      : nullptr;
        const std::string minus_one = " - 1";
        // The node and the text are both tested. The node proves that the subtraction is the
        // outermost operation, the text that the literal was really written as 1, so that cutting
        // four characters leaves exactly the left operand.
        if (b && b->get_binary_operator() == VR_MINUS_UB && literal_is(b->get_right(), 1) &&
            first_text.size() > minus_one.size() &&
            first_text.compare(first_text.size() - minus_one.size(), minus_one.size(), minus_one) == 0)
            return first_text.substr(0, first_text.size() - minus_one.size());
        return term(first, first_text, Place::first) + " + 1";
    }
    // first - 1 + 1 is first itself, so [N:1] gives N.
    if (literal_is(second, 1)) return term(first, first_text, Place::first);
    return term(first, first_text, Place::first) + " - " + term(second, second_text, Place::subtracted) + " + 1";
}

std::string span_expression(const VIR_Expression* a, const std::string& a_text, const VIR_Expression* b,
                            const std::string& b_text) {
    // Two bounds of parameters may stand in either order ([LO:HI], [HI:LO]).
    if (!literal(a) && !literal(b)) {
        // Each bound is subtracted in one of the two branches, so both are parenthesised for that
        // place.
        const std::string x = term(a, a_text, Place::subtracted), y = term(b, b_text, Place::subtracted);
        // The outer parentheses keep + 1 from joining the last branch only. With LO = 0 and HI =
        // 7, [LO:HI] takes the second branch: 7 - 0, then + 1, is 8.
        return "(" + x + " >= " + y + " ? " + x + " - " + y + " : " + y + " - " + x + ") + 1";
    }
    // The literal goes second, where 0 and 1 fold away: [0:N-1] becomes the width of [N-1:0],
    // which is N.
    return literal(b) ? width_expression(a, a_text, b, b_text) : width_expression(b, b_text, a, a_text);
}

std::string minus_bound(const VIR_Expression* bound, const std::string& text) {
    return " - " + term(bound, text, Place::subtracted);
}

void compute_width(VIR2SystemC_Declaration& decl, VIR_Expression* msb, VIR_Expression* lsb, bool tri,
                   int indent) {
    if (!decl.width_text.empty()) return;
    if (!msb || !lsb) {
        // A scalar. Its lsb_offset is left untouched, as there is no index to rebase.
        decl.width_text = "1";
    } else {
        std::string m = value_text(msb, indent), l = value_text(lsb, indent);
        if (literal(msb) && literal(lsb)) {
            const long long mv = bound_value(msb, m), lv = bound_value(lsb, l);
            decl.width_text = literal_width(mv, lv);
            // [63:0] is 64 bits and still fits sc_uint; [64:0] is 65 and needs sc_biguint.
            decl.wide = std::llabs(mv - lv) + 1 > 64;
        } else {
            // wide is not decided here, since the number of bits is unknown until the parameters
            // are; integer_type_name lets symbolic win over it.
            decl.symbolic_width = true;
            decl.width_text = span_expression(msb, m, lsb, l);
        }
        decl.lsb_offset = literal(lsb) ? literal_offset(lsb, l) : minus_bound(lsb, l);
    }
    // Set but never cleared, so a declaration that is already four-valued stays so when tri is
    // false.
    if (tri) decl.four_valued = true;
}

std::string integer_type_name(const std::string& width, bool wide, bool symbolic, bool is_signed) {
    return std::string(type_text::integer[is_signed][symbolic ? 2 : wide ? 1 : 0]) + width + ">";
}

// The trailing blank separates the type from a name and keeps nested closing brackets apart, as in
// "sc_signal<sc_uint<8> >".
std::string integer_type(const std::string& width, bool wide, bool symbolic, bool is_signed) {
    return integer_type_name(width, wide, symbolic, is_signed) + ' ';
}

void use_width_types(VIRCodeGen_Block* module_ptr) {
    use_runtime(module_of(module_ptr), runtime_types);
}

std::string value_type(const VIR2SystemC_Declaration& decl, bool is_signed, TypeForm form, Writers writers) {
    const std::string& w = decl.width_text;
    // A signal of a plain type T: the default policy for nets, several writers otherwise. One
    // that blocking assignments write shows their writes at once (lumo_signal); one that
    // several processes write keeps each one's bits (lumo_shared_signal).
    const bool at_once = ordered_writes(decl) || decl.port_commits;
    // Counts only where the caller allows many writers, and then takes precedence over at_once in
    // signal_of.
    const bool shared = writers == Writers::many && written_by_many(decl);
    if (form == TypeForm::signal && (at_once || shared)) use_runtime(module_of(decl.get_module_ptr()), runtime_signal);
    auto signal_of = [writers, at_once, shared](std::string plain) {
        if (shared) return "lumo_shared_signal<" + plain + ">";
        const std::string cls = at_once ? "lumo_signal<" : "sc_signal<";
        if (writers == Writers::one) return cls + plain + ">";
        // A comma follows here instead of a bracket, so the blank goes: "sc_signal<sc_uint<8>,
        // SC_MANY_WRITERS>".
        erase_trailing_blank(plain);
        return cls + plain + type_text::many_writers;
    };
    // Four-valued signals use SystemC's resolved classes, which accept several drivers, so neither
    // the writer policy nor signal_of applies to them.
    if (decl.four_valued) {
        if (w == "1") {
            if (form == TypeForm::signal) return "sc_signal_resolved";
            return form == TypeForm::argument ? "sc_logic " : "sc_logic";
        }
        if (form == TypeForm::signal) return "sc_signal_rv<" + w + ">";
        return form == TypeForm::argument ? "sc_lv<" + w + "> " : "sc_lv<" + w + ">";
    }
    // The text is compared, not the value: a width of N stays a vector type even where N is 1.
    if (w == "1") {
        if (form == TypeForm::signal) return signal_of("bool");
        return form == TypeForm::argument ? "bool " : "bool";
    }
    if (decl.symbolic_width) use_width_types(decl.get_module_ptr());
    std::string plain = integer_type(w, decl.wide, decl.symbolic_width, is_signed);
    return form == TypeForm::signal ? signal_of(plain) : plain;
}

std::string variable_cpp_type(VR_VariableType var, TypeForm form, bool at_once, bool shared) {
    const char* plain = nullptr;
    switch (var) {
    case VR_INTEGER_VARIABLE: plain = "int"; break;
    case VR_TIME_VARIABLE: plain = "sc_dt::uint64"; break;
    case VR_REAL_VARIABLE:
    case VR_REALTIME_VARIABLE: plain = "double"; break;
    // An event carries no value that a signal could hold, so its signal form is empty and
    // variable_line asks for the plain one.
    case VR_EVENT_VARIABLE: return form == TypeForm::signal ? "" : "sc_event";
    default: return "";
    }
    if (form == TypeForm::signal && shared) return std::string("lumo_shared_signal<") + plain + ">";
    if (form == TypeForm::signal) return std::string(at_once ? "lumo_signal<" : "sc_signal<") + plain + type_text::many_writers;
    return form == TypeForm::argument ? std::string(plain) + " " : plain;
}

std::string port_type(const VIR2SystemC_Declaration& decl, VR_PortType dir, VR_VariableType var,
                      bool is_signed) {
    static const char* const classes[] = {"", "sc_in", "sc_out", "sc_inout"};
    // Keeps dir inside the table, whose entries follow the order of the port directions. The empty
    // result makes the caller refuse the port by name.
    if (dir < VR_INPUT_PORT || dir > VR_INOUT_PORT) return "";
    std::string cls = classes[dir];
    if (var == VR_INTEGER_VARIABLE || var == VR_TIME_VARIABLE) return cls + "<" + variable_cpp_type(var, TypeForm::plain) + ">";
    if (var != VR_REG_VARIABLE && var != VR_NONE_VARIABLE) return "";
    if (decl.four_valued) return decl.width_text == "1" ? cls + "_resolved" : cls + "_rv<" + decl.width_text + ">";
    return cls + "<" + value_type(decl, is_signed, TypeForm::plain) + ">";
}

std::string port_channel_type(const VIR2SystemC_Declaration& decl, VR_VariableType var, bool is_signed,
                              const std::string& value) {
    if (decl.four_valued) return decl.width_text == "1" ? "sc_signal_resolved" : "sc_signal_rv<" + decl.width_text + ">";
    // A variable port is written by the processes of its module, maybe more than one; so may
    // a net port driven by such a port further down.
    const bool several = var == VR_REG_VARIABLE || decl.several_writers;
    const std::string cls = ordered_channel(decl) ? "lumo_signal<" : "sc_signal<";
    if (var == VR_INTEGER_VARIABLE || var == VR_TIME_VARIABLE) {
        const std::string plain = variable_cpp_type(var, TypeForm::plain);
        if (written_by_many(decl)) return "lumo_shared_signal<" + plain + ">";
        return cls + plain + type_text::many_writers;
    }
    // A given value gets the same trailing blank that integer_type leaves, so both sources are
    // closed or trimmed alike below.
    std::string plain = value.empty() ? value_type(decl, is_signed, TypeForm::plain) : value + " ";
    if (written_by_many(decl)) return "lumo_shared_signal<" + plain + ">";
    if (!several) return cls + plain + ">";
    erase_trailing_blank(plain);
    return cls + plain + type_text::many_writers;
}

// Both bounds are generated into local texts before out is touched, so a failing bound leaves out
// unchanged. A missing bound appends nothing and counts as success. Literal bounds [0:255] append
// "256".
int dimension_width(std::string& out, VIR_Expression* msb, VIR_Expression* lsb, int indent) {
    if (!msb || !lsb) return 0;
    int r = 0;
    std::string m = value_text(msb, indent, &r);
    if (r) return r;
    std::string l = value_text(lsb, indent, &r);
    if (r) return r;
    if (literal(msb) && literal(lsb))
        out += literal_width(bound_value(msb, m), bound_value(lsb, l));
    else
        out += span_expression(msb, m, lsb, l);
    return 0;
}

}  // namespace gen
