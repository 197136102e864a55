// Case statements: case as a switch or an if chain, casex and casez as masked tests. Verilog
// compares the selector and every label at the width of the widest of them, unsigned unless
// all are signed; the selector is evaluated once.
#include <cstdio>
#include <set>
#include <vector>

#include "gen/decl_types.h"
#include "gen/expr_types.h"
#include "gen/gen.h"
#include "gen/literals.h"
#include "gen/proc_gen.h"
#include "ir/cast.h"

namespace {

std::vector<VIR_CaseItem*> items_of(const VIR_CaseStatement& c) {
    std::vector<VIR_CaseItem*> items;
    if (c.get_items())
        for (VIR_CaseItem* item : *c.get_items())
            if (item) items.push_back(item);
    return items;
}

std::vector<VIR_Expression*> labels_of(const VIR_CaseItem& item) {
    std::vector<VIR_Expression*> labels;
    if (item.get_exps())
        for (VIR_Expression* e : *item.get_exps())
            if (e) labels.push_back(e);
    return labels;
}

bool xz_digit(char c) { return c == 'x' || c == 'X' || c == 'z' || c == 'Z' || c == '?'; }

// Whether a label digit matches any bit of the selector: x, z and ? in casex; z and ? in casez,
// where an x is a bit that must be x; none in case.
bool dont_care(char c, VR_CaseType kind) {
    if (kind == VR_X_CASE) return xz_digit(c);
    return kind == VR_Z_CASE && (c == 'z' || c == 'Z' || c == '?');
}

bool masked_kind(const VIR_CaseStatement& c) { return c.get_ctype() == VR_X_CASE || c.get_ctype() == VR_Z_CASE; }

// ---- The width and kind of the comparison ---------------------------------------------------

struct Shape {
    gen::BitWidth width;  // the widest of selector and labels
    bool is_signed = true;
    bool real = false;
};

Shape shape_of(const VIR_CaseStatement& c) {
    Shape s;
    // The widest known width, and each width of parameters once: labels of one width do not
    // nest the comparison of widths.
    gen::BitWidth known;
    std::vector<gen::BitWidth> symbolic;
    std::set<std::string> seen;
    auto take = [&](const VIR_Expression* e) {
        const gen::ExprType t = gen::type_of(e);
        if (t.width.bits)
            known = gen::wider(known, t.width);
        else if (t.width.known() && seen.insert(t.width.text).second)
            symbolic.push_back(t.width);
        s.is_signed = s.is_signed && t.is_signed;
        s.real = s.real || t.is_real;
    };
    take(c.get_selector());
    for (VIR_CaseItem* item : items_of(c))
        for (VIR_Expression* label : labels_of(*item)) take(label);
    for (const gen::BitWidth& w : symbolic) s.width = gen::wider(s.width, w);
    s.width = gen::wider(s.width, known);
    return s;
}

// The C++ type that holds the selector at the comparison's width.
std::string value_type(const Shape& s, VIRCodeGen_Block* module_ptr) {
    if (s.real) return "double ";
    if (!s.width.known()) return s.is_signed ? "sc_dt::int64 " : "sc_dt::uint64 ";
    const bool symbolic = !s.width.bits;
    if (symbolic) gen::use_width_types(module_ptr);
    return gen::integer_type(s.width.text, s.width.bits > 64, symbolic, s.is_signed);
}

// A value written at the comparison's width, as an assignment to a variable of it would be.
int sized(std::string& out, VIR_Expression* e, const Shape& s, int indent) {
    if (s.real || !s.width.known()) return e->generate_cpp(out, VR_RVALUE_GEN, indent, gen::no_list());
    gen::AssignTarget target;
    target.width = s.width;
    target.cpp = gen::integer_cpp_type(s.width, s.is_signed);  // the type value_type writes
    // Unsigned unless all are signed: a signed operand is then zero-extended.
    gen::ExprType context;
    context.width = s.width;
    context.is_signed = s.is_signed;
    return gen::write_assigned_value(out, e, target, VR_RVALUE_GEN, indent, gen::no_list(), &context);
}

// ---- Labels whose bits are known when translating --------------------------------------------

// The bits of a literal, most significant first, x, z and ? digits kept.
std::string number_bits(const VIR_Number& n) {
    std::string bits = gen::literal_bits(n);
    if (n.get_base() != VR_DECIMAL_BASE && n.get_sign() == VR_MINUS_UB) bits = twos_complement(bits);
    return bits;
}

// The bits as wide as `width`: the low ones kept, zeros (or the sign) added above.
std::string resized(std::string bits, long width, bool sign_extend) {
    if (width <= 0) return bits;
    const std::size_t w = static_cast<std::size_t>(width);
    if (bits.size() > w) return bits.substr(bits.size() - w);
    const char fill = sign_extend && !bits.empty() && (bits[0] == '0' || bits[0] == '1') ? bits[0] : '0';
    return std::string(w - bits.size(), fill) + bits;
}

bool has_xz_digit(const std::string& bits) {
    for (char c : bits)
        if (xz_digit(c)) return true;
    return false;
}

// Whether a label has a digit that must be x or z: the value, two-valued, never holds it (as a
// selector that reads no x or z never does), so the label never matches.
bool never_matches(const std::string& bits, VR_CaseType kind) {
    for (char c : bits)
        if (xz_digit(c) && !dont_care(c, kind)) return true;
    return false;
}

// The bits of a parameter's value when it is a literal (or a parameter whose value is one),
// its range applied.
std::string parameter_bits(VIR_Expression* value, int depth) {
    if (auto* n = vir_cast<VIR_Number>(value))
        if (value->get_kind() == VR_NUMBER_KIND) return number_bits(*n);
    auto* p = proc_gen::is_plain_name(value) ? vir_cast<VIR_ParameterDeclaration>(proc_gen::declaration_of(value)) : nullptr;
    if (!p || depth > 64) return "";
    std::string bits = parameter_bits(p->get_exp(), depth + 1);
    const gen::BitWidth w = gen::type_of_declaration(p).width;
    if (bits.empty() || !p->get_msb() || !p->get_lsb() || !w.bits) return bits;
    return resized(bits, w.bits, false);
}

// The bits of a label that is a literal, or a parameter whose value is a literal with x, z or
// ? digits: that value is known here (the one declared; an instance cannot give such digits),
// so its don't-care digits mask like those of a literal label. Empty for any other label.
std::string known_bits(VIR_Expression* label) {
    if (!label) return "";
    if (auto* n = vir_cast<VIR_Number>(label))
        if (label->get_kind() == VR_NUMBER_KIND) return number_bits(*n);
    // A concatenation of such parts ({3'b001, 3'b???}): their bits in a row.
    if (auto* cat = vir_cast<VIR_Concatenation>(label)) {
        if (label->get_kind() != VR_CONCATENATION_KIND || !cat->get_exps()) return "";
        std::string bits;
        for (VIR_Expression* part : *cat->get_exps()) {
            const std::string b = part && part->get_kind() == VR_NUMBER_KIND && static_cast<VIR_Number*>(part)->get_size()
                                      ? number_bits(*static_cast<VIR_Number*>(part))
                                      : "";
            if (b.empty()) return "";
            bits += b;
        }
        return bits;
    }
    if (!proc_gen::is_plain_name(label) || !vir_cast<VIR_ParameterDeclaration>(proc_gen::declaration_of(label)))
        return "";
    std::string bits = parameter_bits(label, 0);
    return has_xz_digit(bits) ? bits : "";
}

// A bit pattern as a C++ constant of the comparison's width: a number (decimal, negative for a
// signed comparison; hexadecimal beyond 31 bits), or a big integer beyond 64 bits.
std::string constant(const std::string& bits, const Shape& s) {
    if (bits.size() > 64) {
        return gen::big_literal(bits.size(), s.is_signed, bin2hex(bits).substr(2));
    }
    unsigned long long v = 0;
    for (char c : bits) v = (v << 1) | (c == '1' ? 1u : 0u);
    if (s.is_signed && !bits.empty() && bits[0] == '1' && bits.size() < 64) {
        const unsigned long long magnitude = (1ULL << bits.size()) - v;
        return "-" + std::to_string(magnitude) + (magnitude > 2147483648ULL ? "LL" : "");
    }
    if (v <= 2147483647ULL) return std::to_string(v);
    char hex[24];
    std::snprintf(hex, sizeof hex, "0x%llxULL", v);
    return hex;
}

std::string mask_of(const std::string& bits) {
    std::string m;
    for (char c : bits) m += xz_digit(c) ? '0' : '1';
    return m;
}

std::string care_value_of(const std::string& bits) {
    std::string v;
    for (char c : bits) v += c == '1' ? '1' : '0';
    return v;
}

// The label's bits at the comparison's width (at their own width when that width depends on
// parameters); empty when they are not known.
std::string label_bits(VIR_Expression* label, const Shape& s) {
    if (s.real || !s.width.known()) return "";
    std::string bits = known_bits(label);
    if (bits.empty() || !s.width.bits) return bits;
    return resized(bits, s.width.bits, s.is_signed && gen::type_of(label).is_signed);
}

// One test of a label against `value`: its known bits under the mask of their don't-care
// digits, or the label's value at the comparison's width.
int label_test(VIR_Expression* label, const Shape& s, VR_CaseType kind, const std::string& type, std::string& out,
               int indent) {
    const std::string bits = label_bits(label, s);
    if (!bits.empty() && never_matches(bits, kind)) {
        out += "false";
        return 0;
    }
    const bool masked = has_xz_digit(bits);  // every x, z and ? left is a don't-care
    if (!bits.empty() && !s.width.bits && bits.size() < 64) {
        // A width of parameters: the label's own bits, and the value's bits above them zero.
        const std::string test = masked
                                     ? "(value & " + constant(mask_of(bits), s) + ") == " + constant(care_value_of(bits), s)
                                     : "(value & " + constant(std::string(bits.size(), '1'), s) +
                                           ") == " + constant(care_value_of(bits), s);
        out += "(" + test + " && (value >> " + std::to_string(bits.size()) + ") == 0)";
        return 0;
    }
    if (!bits.empty() && s.width.bits && masked) {
        out += "(value & " + constant(mask_of(bits), s) + ") == " + constant(care_value_of(bits), s);
        return 0;
    }
    out += "value == ";
    if (!bits.empty() && s.width.bits) {
        out += constant(care_value_of(bits), s);
        return 0;
    }
    if (s.real) return label->generate_cpp(out, VR_RVALUE_GEN, indent, gen::no_list());
    std::string name = type;
    while (!name.empty() && name.back() == ' ') name.pop_back();
    out += name + "(";
    if (int r = sized(out, label, s, indent)) return r;
    out += ")";
    return 0;
}

// The declaration of the selector's one evaluation: "<type> value = <selector>;".
int selector_line(VIR_CaseStatement& c, const Shape& s, const std::string& type, std::string& out, int indent) {
    gen::tabs(out, indent);
    out += type + "value = ";
    if (int r = sized(out, c.get_selector(), s, indent)) return r;
    out += ";\n";
    return 0;
}

// ---- The three forms ------------------------------------------------------------------------

// A switch needs an integer selector of at most 64 bits and labels whose values, at that width,
// are known and differ.
bool switchable(VIR_CaseStatement& c, const Shape& s) {
    if (VIR_Declaration* d = proc_gen::declaration_of(c.get_selector()))
        if (d->four_valued || d->wide) return false;
    if (s.real || !s.width.bits || s.width.bits > 64) return false;
    std::set<std::string> seen;
    for (VIR_CaseItem* item : items_of(c))
        for (VIR_Expression* label : labels_of(*item)) {
            if (label->get_kind() != VR_NUMBER_KIND) return false;
            const std::string bits = label_bits(label, s);
            if (bits.empty() || has_xz_digit(bits) || !seen.insert(bits).second) return false;
        }
    return true;
}

int switch_form(VIR_CaseStatement& c, const Shape& s, std::string& out, int mode, int indent, VR_StringList& list) {
    gen::tabs(out, indent);
    out += "switch( ";
    // No variable of the width cuts the value here: it is written exact at that width.
    gen::expr::Region region;
    region.width = s.width;
    region.is_signed = s.is_signed;
    if (int r = gen::expr::write_operand(out, c.get_selector(), region, true, VR_RVALUE_GEN, indent)) return r;
    out += " )\n";
    gen::tabs(out, indent);
    out += "{\n";
    for (VIR_CaseItem* item : items_of(c)) {
        const std::vector<VIR_Expression*> labels = labels_of(*item);
        if (labels.empty()) {
            gen::tabs(out, indent + 1);
            out += "default :\n";
        }
        for (VIR_Expression* label : labels) {
            gen::tabs(out, indent + 1);
            out += "case " + constant(label_bits(label, s), s) + " : \n";
        }
        if (item->get_st())
            if (int r = item->get_st()->generate_cpp(out, mode, indent + 2, list)) return r;
        gen::tabs(out, indent + 1);
        out += "\tbreak;\n";
    }
    gen::tabs(out, indent);
    out += "}\n";
    return 0;
}

// The first matching item wins, the default after all others.
int chain_form(VIR_CaseStatement& c, const Shape& s, std::string& out, int indent, VR_StringList& list) {
    const std::string type = value_type(s, c.get_selector()->get_module_ptr());
    gen::tabs(out, indent);
    out += "{\n";
    if (int r = selector_line(c, s, type, out, indent + 1)) return r;
    VIR_CaseItem* fallback = nullptr;
    bool first = true;
    for (VIR_CaseItem* item : items_of(c)) {
        const std::vector<VIR_Expression*> labels = labels_of(*item);
        if (labels.empty()) {
            fallback = item;
            continue;
        }
        gen::tabs(out, indent + 1);
        out += first ? "if( " : "else if( ";
        first = false;
        for (std::size_t k = 0; k < labels.size(); ++k) {
            if (k) out += " || ";
            if (int r = label_test(labels[k], s, VR_NORMAL_CASE, type, out, indent + 1)) return r;
        }
        out += " ) \n";
        if (int r = proc_gen::braced(item->get_st(), out, indent + 1, list)) return r;
    }
    if (fallback) {
        if (!first) {
            gen::tabs(out, indent + 1);
            out += "else\n";
        }
        if (int r = proc_gen::braced(fallback->get_st(), out, indent + 1, list)) return r;
    }
    gen::tabs(out, indent);
    out += "}\n";
    return 0;
}

int masked_item(VIR_CaseItem& item, VR_CaseType kind, const Shape& s, const std::string& type, std::string& out,
                int mode, int indent, VR_StringList& list) {
    const std::vector<VIR_Expression*> labels = labels_of(item);
    out += "\n";
    gen::tabs(out, indent);
    if (labels.empty()) {
        out += "// default\n";
    } else {
        out += "if( ";
        for (std::size_t k = 0; k < labels.size(); ++k) {
            if (k) out += " || ";
            if (int r = label_test(labels[k], s, kind, type, out, indent)) return r;
        }
        out += " ) \n";
    }
    gen::tabs(out, indent);
    out += "{\n";
    if (item.get_st())
        if (int r = item.get_st()->generate_cpp(out, mode, indent + 1, list)) return r;
    gen::tabs(out, indent);
    out += "\tbreak;\n";
    gen::tabs(out, indent);
    out += "}";
    return 0;
}

int masked_form(VIR_CaseStatement& c, const Shape& s, std::string& out, int mode, int indent, VR_StringList& list) {
    const char* word = c.get_ctype() == VR_X_CASE ? "casex" : "casez";
    const std::string type = value_type(s, c.get_selector()->get_module_ptr());
    gen::tabs(out, indent);
    out += std::string("// ") + word + " begin\n";
    gen::tabs(out, indent);
    out += "do\n";
    gen::tabs(out, indent);
    out += "{\n";
    if (int r = selector_line(c, s, type, out, indent + 1)) return r;
    VIR_CaseItem* fallback = nullptr;
    for (VIR_CaseItem* item : items_of(c)) {
        if (labels_of(*item).empty())
            fallback = item;
        else if (int r = masked_item(*item, c.get_ctype(), s, type, out, mode, indent + 1, list))
            return r;
    }
    if (fallback)
        if (int r = masked_item(*fallback, c.get_ctype(), s, type, out, mode, indent + 1, list)) return r;
    out += "\n";
    gen::tabs(out, indent);
    out += "} while(0);\n";
    gen::tabs(out, indent);
    out += std::string("// ") + word + " end\n";
    return 0;
}

}  // namespace

int VIR2SystemC_CaseStatement::generate_h(std::string& out, int mode, int indent, VR_StringList& strs) {
    const bool sensitivity = mode == VR_SENSITIVITY_GEN;
    if (sensitivity && get_selector())
        if (int r = proc_gen::sensitivity_of(get_selector(), out, indent, strs)) return r;
    for (VIR_CaseItem* item : items_of(*static_cast<VIR_CaseStatement*>(this)))
        if (int r = item->generate_h(out, mode, indent, sensitivity ? strs : gen::no_list())) return r;
    return 0;
}

int VIR2SystemC_CaseStatement::generate_cpp(std::string& out, int mode, int indent, VR_StringList& strs) {
    auto& self = *static_cast<VIR_CaseStatement*>(this);
    if (mode == VR_LOCAL_DECL_GEN) {
        for (VIR_CaseItem* item : items_of(self))
            if (int r = item->generate_cpp(out, mode, indent, strs)) return r;
        return 0;
    }
    if (!get_selector()) return 0;
    const Shape shape = shape_of(self);
    if (masked_kind(self)) return masked_form(self, shape, out, mode, indent, strs);
    if (switchable(self, shape)) return switch_form(self, shape, out, mode, indent, strs);
    return chain_form(self, shape, out, indent, strs);
}

int VIR2SystemC_CaseItem::generate_h(std::string& out, int mode, int indent, VR_StringList& strs) {
    const bool sensitivity = mode == VR_SENSITIVITY_GEN;
    if (sensitivity)
        for (VIR_Expression* label : labels_of(*static_cast<VIR_CaseItem*>(this)))
            if (int r = proc_gen::sensitivity_of(label, out, indent, strs)) return r;
    return get_st() ? get_st()->generate_h(out, mode, indent, sensitivity ? strs : gen::no_list()) : 0;
}

// The case statement writes its items; asked on its own, an item gives its declarations only.
int VIR2SystemC_CaseItem::generate_cpp(std::string& out, int mode, int indent, VR_StringList& strs) {
    if (mode == VR_LOCAL_DECL_GEN && get_st()) return get_st()->generate_cpp(out, mode, indent + 1, strs);
    return 0;
}
