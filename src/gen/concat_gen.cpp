// Concatenations and replications: read as one value of their parts' widths, written through a
// temporary that is then split into the parts, and bound to ports through temporary signals.
#include "gen/decl_types.h"
#include "gen/expr_types.h"
#include "gen/gen.h"
#include "gen/literals.h"
#include "gen/proc_gen.h"
#include "gen/names.h"
#include "gen/port_temps.h"
#include "gen/selects.h"
#include "ir/cast.h"

namespace {

using gen::Index;
using gen::no_list;
namespace expr = gen::expr;

// Turns a concatenation node into SystemC text, with generate_cpp and generate_h picking the form
// by mode. Read as a value, it becomes one helper call, two-valued through write_value or
// four-valued through write_four_valued. Assigned to, it goes in steps that must agree on one
// cached temporary name: declare the parts and the temporary, open the assignment, close it, then
// split the temporary into flattened leaves. On an output port the same split lands in the
// module's signal handler, unless the parts' nets can be driven directly. Part lists run from most
// to least significant, so code that counts bit positions walks them backwards.
const char* const concat_suffix = "_concat";

// Null entries are dropped here and a missing list gives an empty vector, so callers can use each
// part without a check. The pointers still belong to the tree.
std::vector<VIR_Expression*> parts_of(const VIR_Concatenation& c) {
    std::vector<VIR_Expression*> parts;
    if (c.get_exps())
        for (VIR_Expression* e : *c.get_exps())
            if (e) parts.push_back(e);
    return parts;
}

bool is_kind_number_or_concat(const VIR* e) {
    return e && (e->get_kind() == VR_NUMBER_KIND || e->get_kind() == VR_CONCATENATION_KIND);
}

// The width is text because it may be an expression over parameters, which only the generated code
// can evaluate. An unknown width counts as 32 here, whereas split_leaves gives such a part a
// single bit.
std::string width_of(const VIR_Expression* e) {
    const gen::BitWidth w = gen::type_of(e).width;
    return w.known() ? w.text : "32";
}

// The parts joined: "lumo_cat<w1, w2>(p1, p2)", each part cut to its width; a replication
// "lumo_rep<n, w>(part)".
int write_value(VIR_Concatenation& c, std::string& out, int indent) {
    gen::note_runtime_helpers();
    const std::vector<VIR_Expression*> parts = parts_of(c);
    // A replication by a literal count holds its part as often as the count says.
    bool repeated = parts.size() > 1;
    // Compares node pointers, not what the nodes say. Two separate nodes that both read the same
    // signal are not a repetition and go through lumo_cat.
    for (VIR_Expression* p : parts) repeated = repeated && p == parts[0];
    if (repeated || (c.get_replicator() && parts.size() == 1)) {
        std::string n;
        // An explicit count takes precedence over the length of the list. Without one, a list
        // holding the same node three times gives n = 3, and with a 4-bit part the text is
        // lumo_rep<3, 4>(part).
        if (c.get_replicator()) {
            if (int r = c.get_replicator()->generate_cpp(n, VR_RVALUE_GEN, indent, no_list())) return r;
        } else {
            n = std::to_string(parts.size());
        }
        out += "lumo_rep<" + n + ", " + width_of(parts[0]) + ">(";
        if (int r = expr::write_operand(out, parts[0], expr::region_of(parts[0]), false, VR_RVALUE_GEN, indent)) return r;
        out += ")";
        return 0;
    }
    // Widths and operands are collected in step, since the k-th template argument has to describe
    // the k-th operand. Parts of 4 and 8 bits give lumo_cat<4, 8>(p1, p2).
    std::string joined = "lumo_cat<", args;
    for (std::size_t k = 0; k < parts.size(); ++k) {
        if (k > 0) {
            joined += ", ";
            args += ", ";
        }
        joined += width_of(parts[k]);
        if (int r = expr::write_operand(args, parts[k], expr::region_of(parts[k]), false, VR_RVALUE_GEN, indent)) return r;
    }
    joined += ">(" + args + ")";
    if (VIR_Expression* count = c.get_replicator()) {
        std::string n;
        if (int r = count->generate_cpp(n, VR_RVALUE_GEN, indent, no_list())) return r;
        // The total width is a sum written as text, because any term may name a parameter. "0"
        // marks that no term has been added yet. A count of 3 over parts of 4 and 8 bits gives
        // lumo_rep<3, 4 + 8>(lumo_cat<4, 8>(p1, p2)).
        std::string w = "0";
        for (VIR_Expression* p : parts) w = w == "0" ? width_of(p) : w + " + " + width_of(p);
        out += "lumo_rep<" + n + ", " + w + ">(" + joined + ")";
        return 0;
    }
    out += joined;
    return 0;
}

// ---- As an assignment target -------------------------------------------------------------

// The leaves of a target: nested concatenations flattened.
void target_parts(const VIR_Concatenation& c, std::vector<VIR_Expression*>& leaves) {
    // Order is kept while flattening: {a, {b, c}, d} gives a, b, c, d. Bit positions are later
    // counted from this order alone.
    for (VIR_Expression* e : parts_of(c)) {
        if (auto* nested = vir_cast<VIR_Concatenation>(e))
            target_parts(*nested, leaves);
        else
            leaves.push_back(e);
    }
}

// The name is built once and stored in the node, because the declaration, the assignment and the
// split are written by separate calls and must all name the same variable. It strings the parts
// together without a separator: references carry index or range text, a literal its width and
// digits, so 2 bits with digits 01 give B_2_01_. A nested concatenation adds nothing to the name.
std::string temporary_name(VIR_Concatenation& c, int indent) {
    if (!c.concat_name.empty()) return c.concat_name;
    std::string name;
    for (VIR_Expression* e : parts_of(c)) {
        std::string piece;
        if (auto* n = vir_cast<VIR_Number>(e)) {
            std::string w;
            n->generate_h(w, VR_WIDTH_GEN, indent, no_list());
            piece = "B_" + w + "_" + (n->get_digits() ? n->get_digits() : "") + "_";
        } else if (auto* ref = vir_cast<VIR_IdExpression>(e)) {
            piece = gen::written_name(ref);
            if (auto* bit = vir_cast<VIR_IdIndexed>(e)) {
                std::string i;
                if (bit->get_indx()) bit->get_indx()->generate_cpp(i, VR_NAME_PART_GEN, indent, no_list());
                piece += "_" + i + "_";
            } else if (auto* part = vir_cast<VIR_IdVectored>(e)) {
                std::string m, l;
                if (part->get_msb()) part->get_msb()->generate_cpp(m, VR_NAME_PART_GEN, indent, no_list());
                if (part->get_lsb()) part->get_lsb()->generate_cpp(l, VR_NAME_PART_GEN, indent, no_list());
                piece += "_" + m + "_" + l + "_";
            }
        }
        name += piece;
    }
    c.concat_name = gen::file_safe(name + concat_suffix);
    return c.concat_name;
}

std::string temporary_type(const VIR_Concatenation& c) {
    const gen::BitWidth w = gen::type_of(&c).width;
    if (w.bits == 0) gen::note_runtime_helpers();  // lumo_uint of a parameter's width
    return gen::integer_type(w.known() ? w.text : "32", w.bits > 64, w.bits == 0 && w.known(), false);
}

// False for anything that is not a reference to a declaration, literals and nested concatenations
// included.
bool four_valued_part(const VIR_Expression* e) {
    auto* ref = vir_cast<VIR_IdExpression>(e);
    auto* d = ref ? vir_cast<VIR_Declaration>(ref->get_declaration()) : nullptr;
    return d && d->four_valued;
}

// A bit position: a number plus terms of parameters ("W + 3").
struct Position {
    long long number = 0;
    std::string terms;
    // Returns a moved copy and leaves this position as it was. A width known as a number is folded
    // into number, while a parameter width joins terms as text. From 1, adding width W and -1
    // gives number 0 and terms "W".
    Position plus(const gen::BitWidth& w, long long more) const {
        Position p = *this;
        p.number += more;
        if (w.bits)
            p.number += w.bits;
        else
            p.terms += (p.terms.empty() ? "" : " + ") + w.text;
        return p;
    }
    // Leaves out a zero number and writes a negative one as a subtraction: terms "W" with -1 gives
    // "W - 1", with 0 just "W".
    std::string text() const {
        if (terms.empty()) return std::to_string(number);
        if (number == 0) return terms;
        return terms + (number > 0 ? " + " : " - ") + std::to_string(number > 0 ? number : -number);
    }
};

// Each part takes its bits of source (the temporary's value), from the least significant part
// up: part k's bits start where the widths of the parts after it end.
void split_leaves(const std::vector<VIR_Expression*>& leaves, const std::string& source, std::string& out, int indent,
                  VR_StringList& list) {
    // Lowest bit of the part being handled. For {carry, sum} with 1 and 4 bits, sum comes first
    // and takes source.range(3, 0), then low is 4 and carry takes bool(source[4]).
    Position low;
    for (auto it = leaves.rbegin(); it != leaves.rend(); ++it) {
        VIR_Expression* part = *it;
        gen::BitWidth w = gen::type_of(part).width;
        // A part of unknown width takes one bit, so the parts above it still get a definite
        // position.
        if (!w.known()) w = gen::BitWidth::of(1);
        const std::string high = low.plus(w, -1).text();
        if (vir_cast<VIR_IdExpression>(part)) {
            const std::string type = gen::integer_type_name(w.text, w.bits > 64, w.bits == 0, false);
            std::string value = w.bits == 1 ? "bool(" + source + "[" + high + "])"
                                            : type + "(" + source + ".range(" + high + ", " + low.text() + "))";
            if (w.bits == 1 && four_valued_part(part)) value = "sc_logic(" + value + ")";
            // Converted into the part's own type (a signed or four-valued vector, an integer).
            if (w.bits != 1) value = gen::converted(value, gen::integer_cpp_type(w, false), gen::target_of(part));
            // The part writes its own assignment around the value, using the same begin and end
            // modes that this class answers for a whole concatenation.
            part->generate_cpp(out, VR_LVALUE_BEGIN_GEN, indent, list);
            out += value;
            part->generate_cpp(out, VR_LVALUE_END_GEN, indent, list);
        }
        // Stands outside the test for references: a leaf that cannot be assigned gets no statement
        // but still occupies its bits, and the leaves above it would shift down without this step.
        low = low.plus(w, 0);
    }
}

void split(VIR_Concatenation& c, const std::string& source, std::string& out, int indent, VR_StringList& list) {
    std::vector<VIR_Expression*> leaves;
    target_parts(c, leaves);
    split_leaves(leaves, source, out, indent, list);
}

void declare_parts(VIR_Concatenation& c, std::string& out, int indent, VR_StringList& list) {
    std::vector<VIR_Expression*> leaves;
    target_parts(c, leaves);
    for (VIR_Expression* part : leaves) part->generate_cpp(out, VR_LOCAL_DECL_GEN, indent, list);
}

// ---- On ports ----------------------------------------------------------------------------

// A part holds z, or is a four-valued net or register (or bits of one).
bool four_valued_parts(VIR_Concatenation& c, int indent) {
    // Asks about the whole node first. The loop then finds four-valued declarations, which count
    // even when no z is written anywhere, at any depth of nesting.
    if (gen::holds_z(&c, indent)) return true;
    for (VIR_Expression* e : parts_of(c)) {
        if (auto* nested = vir_cast<VIR_Concatenation>(e))
            if (four_valued_parts(*nested, indent)) return true;
        if (four_valued_part(e)) return true;
    }
    return false;
}

// The parts of a concatenation that holds z, into a four-valued target: every part an sc_lv
// of its width, x and z kept ("lumo_cat4<w1, w2>(p1, p2)", "lumo_rep4<n, w>(part)"). A part
// that the model holds two-valued is written exact at its width.
int write_four_valued(VIR_Concatenation& c, std::string& out, int indent) {
    gen::note_runtime_helpers();
    auto part = [&](VIR_Expression* e, std::string& text) {
        if (auto* nested = vir_cast<VIR_Concatenation>(e)) return write_four_valued(*nested, text, indent);
        auto* ref = vir_cast<VIR_IdExpression>(e);
        auto* decl = ref ? vir_cast<VIR_Declaration>(ref->get_declaration()) : nullptr;
        // Neither z nor a four-valued declaration: the ordinary two-valued operand text is enough.
        // The true argument, unlike the false in write_value, asks for the exact width.
        if (!gen::holds_z(e, indent) && !(decl && decl->four_valued))
            return expr::write_operand(text, e, expr::region_of(e), true, VR_RVALUE_GEN, indent);
        // Set to the part's own width, not the width of the whole, and kept alive until the part
        // has been written.
        gen::FourValuedTarget own(width_of(e));
        return e->generate_cpp(text, VR_RVALUE_4V_GEN, indent, no_list());
    };
    const std::vector<VIR_Expression*> parts = parts_of(c);
    std::string widths, args;
    for (std::size_t k = 0; k < parts.size(); ++k) {
        if (k > 0) {
            widths += ", ";
            args += ", ";
        }
        widths += width_of(parts[k]);
        if (int r = part(parts[k], args)) return r;
    }
    // Even a single part is wrapped in lumo_cat4 here, unlike in write_value. A count of 3 on a
    // 2-bit part gives lumo_rep4<3, 2>(lumo_cat4<2>(part)).
    std::string joined = "lumo_cat4<" + widths + ">(" + args + ")";
    if (VIR_Expression* count = c.get_replicator()) {
        std::string n;
        if (int r = count->generate_cpp(n, VR_RVALUE_GEN, indent, no_list())) return r;
        std::string w = "0";
        for (VIR_Expression* p : parts) w = w == "0" ? width_of(p) : w + " + " + width_of(p);
        out += "lumo_rep4<" + n + ", " + w + ">(" + joined + ")";
        return 0;
    }
    out += joined;
    return 0;
}

// The statements that drive the bits of the parts' nets with a value v of the whole: each net
// once, with all its parts; empty when a part is no bits of a net.
std::string drive_parts(VIR_Concatenation& c, int indent) {
    std::vector<VIR_Expression*> leaves;
    target_parts(c, leaves);
    std::vector<std::string> nets;
    std::vector<std::string> parts;  // ", high, low, v.range(...)" by net
    Position at;
    // A value of one bit is passed on whole, without selecting a range from it.
    const bool one_bit = gen::type_of(&c).width.bits == 1;
    for (auto it = leaves.rbegin(); it != leaves.rend(); ++it) {
        std::string net, high, low;
        // One leaf that is not bits of a net discards everything gathered so far, and bind then
        // falls back to a temporary signal and the handler.
        if (!gen::net_bits(*it, net, high, low, indent)) return "";
        gen::BitWidth w = gen::type_of(*it).width;
        const std::string bits = one_bit ? "value" : "value.range(" + at.plus(w, -1).text() + ", " + at.text() + ")";
        at = at.plus(w, 0);
        std::size_t k = 0;
        while (k < nets.size() && nets[k] != net) ++k;
        // Leaves of the same net share one call. For {n[3:2], n[1:0]} the result is
        // lumo_drive_bits(n, 1, 0, value.range(1, 0), 3, 2, value.range(3, 2)); with the lower
        // leaf first.
        if (k == nets.size()) {
            nets.push_back(net);
            parts.emplace_back();
        }
        parts[k] += ", " + high + ", " + low + ", " + bits;
    }
    std::string drive;
    for (std::size_t k = 0; k < nets.size(); ++k) drive += (k ? " " : "") + ("lumo_drive_bits(" + nets[k] + parts[k] + ");");
    return drive;
}

int bind(VIR_Concatenation& c, std::string& out, bool output, int indent) {
    VIR_ModuleDeclaration* m = gen::module_of(c.get_module_ptr());
    if (!m) return 0;
    const std::string wanted = temporary_name(c, indent);
    // An input port only reads the concatenation, so its value is bound and nothing needs
    // splitting.
    if (!output) return gen::bind_value(out, &c, wanted, indent);
    // A resolved port drives its bits of the nets beside the nets' other drivers.
    if (gen::bound_four_valued()) {
        const std::string drive = drive_parts(c, indent);
        if (!drive.empty()) return gen::bind_view(out, &c, wanted, drive, indent);
    }
    // From here the port writes to a temporary signal, and the module's signal handler copies its
    // bits to the parts. The handler must also be registered as reading the signal, or a change on
    // the port would not reach them.
    const std::string temp = gen::unique_temporary(*m, wanted, c.get_line_number());
    gen::add_temporary(*m, gen::temporary_channel(gen::type_of(&c), gen::bound_four_valued()), temp);
    std::string text;
    declare_parts(c, text, 2, m->temp_signal_names);
    // The signal is read and converted first, because the split selects bits and ranges from an
    // integer value.
    split(c, "sc_uint<" + width_of(&c) + ">(" + temp + ".read())", text, 2, m->temp_signal_names);
    m->signal_handler_body += text;
    gen::handler_reads(*m, temp);
    out += temp;
    return 0;
}

}  // namespace

// Accepts any target: one that is not a concatenation is treated as a single leaf, so an 8-bit
// reference takes source.range(7, 0). The source text is pasted once for each assigned leaf, so it
// must be an expression that can be evaluated repeatedly with the same result.
void gen::write_parts(VIR_Expression* target, const std::string& source, std::string& out, int indent,
                      VR_StringList& list) {
    std::vector<VIR_Expression*> leaves;
    if (auto* c = vir_cast<VIR_Concatenation>(target))
        target_parts(*c, leaves);
    else
        leaves.push_back(target);
    for (VIR_Expression* part : leaves) part->generate_cpp(out, VR_LOCAL_DECL_GEN, indent, list);
    split_leaves(leaves, source, out, indent, list);
}

int VIR2SystemC_Concatenation::generate_cpp(std::string& out, int mode, int indent, VR_StringList& list) {
    auto& self = *static_cast<VIR_Concatenation*>(this);
    switch (mode) {
    case VR_LOCAL_DECL_GEN: {
        declare_parts(self, out, indent, list);
        const std::string name = temporary_name(self, indent);
        // The list holds the names already declared in this scope. A second assignment to the same
        // concatenation finds its name there and reuses the variable.
        if (list.find(name)) return 0;
        list.push_back(name);
        gen::tabs(out, indent);
        out += temporary_type(self) + name + ";\n";
        return 0;
    }
    case VR_TMP_DECL_GEN:
        return 0;
    case VR_LVALUE_BEGIN_GEN:
        gen::tabs(out, indent);
        out += temporary_name(self, indent) + " = ";
        return 0;
    case VR_LVALUE_END_GEN:
    case VR_LVALUE_END_TIMED_GEN:
        out += ";\n";
        // The text queued last in the list goes between the assignment to the temporary and the
        // split. The right-hand side is therefore captured before that text takes effect, and the
        // parts change after it. It is popped so that it is written once.
        if (mode == VR_LVALUE_END_TIMED_GEN && !list.empty()) {
            out += list.back();
            list.pop_back();
        }
        split(self, temporary_name(self, indent), out, indent, list);
        return 0;
    case VR_EVENT_GEN:
        return proc_gen::join_events(out, parts_of(self), indent);
    default:
        expr::Pass pass;
        // Four-valued text is written only if some part needs it. A request for it on purely
        // two-valued parts falls through to write_value.
        if (mode == VR_RVALUE_4V_GEN && four_valued_parts(self, indent)) return write_four_valued(self, out, indent);
        return write_value(self, out, indent);
    }
}

int VIR2SystemC_Concatenation::generate_h(std::string& out, int mode, int indent, VR_StringList& list) {
    auto& self = *static_cast<VIR_Concatenation*>(this);
    switch (mode) {
    case VR_ANALYSIS_GEN:
        for (VIR_Expression* e : parts_of(self)) e->generate_h(out, mode, indent, no_list());
        return 0;
    case VR_XZ_SCAN_GEN:
        // Only literals and nested concatenations can set the flag. A reference to a four-valued
        // net does not, which is why four_valued_parts looks at declarations as well.
        for (VIR_Expression* e : parts_of(self))
            if (is_kind_number_or_concat(e) && gen::holds_z(e, indent)) has_z = true;
        return 0;
    case VR_WIDTH_GEN:
        // Replaces the contents of out, while the name and sensitivity modes append to it.
        out = width_of(&self);
        return 0;
    case VR_SENSITIVITY_GEN:
        // The caller's list is handed on here, unlike in the analysis and name modes, so all parts
        // share one record of sensitivity items.
        for (VIR_Expression* e : parts_of(self))
            if (int r = e->generate_h(out, mode, indent, list)) return r;
        return 0;
    case VR_NAME_PART_GEN: {
        bool first = true;
        for (VIR_Expression* e : parts_of(self)) {
            if (!first) out += "_";
            first = false;
            if (int r = e->generate_h(out, mode, indent, no_list())) return r;
        }
        return 0;
    }
    case VR_INPUT_BIND_GEN:
    case VR_OUTPUT_BIND_GEN:
        return bind(self, out, mode == VR_OUTPUT_BIND_GEN, indent);
    default:
        return 0;
    }
}
