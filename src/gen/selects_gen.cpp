// Bit, word and part selects: their values, the assignments to them (through a local copy of
// a vector that is a signal, since a signal is written whole), their waits and sensitivity.
// Indexes are rebased to the bit positions of the generated vector (its lsb is bit 0) and to
// the elements of the generated array (its low bound is element 0).
#include <cstdlib>
#include <cstring>

#include "gen/decl_types.h"
#include "gen/expr_types.h"
#include "gen/gen.h"
#include "gen/literals.h"
#include "gen/locals.h"
#include "gen/names.h"
#include "gen/params.h"
#include "gen/port_temps.h"
#include "gen/selects.h"
#include "ir/cast.h"

namespace gen {

namespace {

bool is_number(const VIR* e) { return e && e->get_kind() == VR_NUMBER_KIND; }

bool literal(const VIR_Expression* e, long long& v) {
    auto* n = vir_cast<VIR_Number>(e);
    return n && n->get_kind() == VR_NUMBER_KIND && literal_value(*n, v);
}

// A literal offset ("-7", "+2") and its value.
bool literal_offset(const std::string& offset, long long& v) {
    if (offset.size() < 2 || (offset[0] != '-' && offset[0] != '+') || offset[1] < '0' || offset[1] > '9') return false;
    v = std::strtoll(offset.c_str(), nullptr, 10);
    return true;
}

std::string decimal(long long v) { return std::to_string(v); }

// A text that an operator can follow: grouped unless it is a name, a read or a call.
std::string grouped(const std::string& text) {
    int depth = 0;
    for (char c : text) {
        if (c == '(' || c == '[') ++depth;
        if (c == ')' || c == ']') --depth;
        if (depth == 0 && std::strchr(" +-*/%&|^<>=?!~,", c)) return "(" + text + ")";
    }
    return text;
}

// The low bound of a memory dimension: the element that index 0 of the array holds.
Index low_bound(VIR_Range* r, int indent) {
    Index low;
    long long m = 0, l = 0;
    const bool ml = r && literal(r->get_msb(), m), ll = r && literal(r->get_lsb(), l);
    if (ml && ll) return Index::number(m < l ? m : l);
    if (ll) return Index::number(l);
    if (ml) return Index::number(m);
    VIR_Expression* a = r ? r->get_lsb() : nullptr;
    VIR_Expression* b = r ? r->get_msb() : nullptr;
    std::string ta, tb;
    if (a) a->generate_cpp(ta, VR_RVALUE_GEN, indent, no_list());
    if (b) b->generate_cpp(tb, VR_RVALUE_GEN, indent, no_list());
    low.text = "(" + ta + " < " + tb + " ? " + ta + " : " + tb + ")";
    return low;
}

}  // namespace

Index Index::number(long long v) {
    Index i;
    i.is_literal = true;
    i.value = v;
    i.text = decimal(v);
    return i;
}

Index index_of(VIR_Expression* e, int indent) {
    long long v = 0;
    if (literal(e, v)) return Index::number(v);
    Index i;
    if (const VIR_ModuleDeclaration* m = e ? module_of(e->get_module_ptr()) : nullptr) {
        auto sampled = m->sampled_indexes.find(e);
        if (sampled != m->sampled_indexes.end()) {
            i.text = sampled->second;
            return i;
        }
    }
    // An index is an exact integer: the expression at its own width, four-valued names converted.
    expr::write_operand(i.text, e, expr::region_of(e), true, VR_RVALUE_GEN, indent);
    return i;
}

void select_indexes(VIR* target, std::vector<VIR_Expression*>& found, bool words_first) {
    VIR_List<VIR_Expression>* words = nullptr;
    std::vector<VIR_Expression*> bits;
    if (auto* s = vir_cast<VIR_IdIndexed>(target)) {
        words = s->get_indexes();
        bits.push_back(s->get_indx());
    } else if (auto* s = vir_cast<VIR_IdVectored>(target)) {
        words = s->get_indexes();
        bits.push_back(s->get_msb());
        bits.push_back(s->get_lsb());
    }
    if (words && words_first) found.insert(found.end(), words->begin(), words->end());
    found.insert(found.end(), bits.begin(), bits.end());
    if (words && !words_first) found.insert(found.end(), words->begin(), words->end());
}

namespace {
// The index expressions of a target that are not constant, in the order they stand.
void variable_indexes(VIR* target, std::vector<VIR_Expression*>& found) {
    if (auto* c = vir_cast<VIR_Concatenation>(target)) {
        if (c->get_exps())
            for (VIR_Expression* part : *c->get_exps()) variable_indexes(part, found);
        return;
    }
    std::vector<VIR_Expression*> indexes;
    select_indexes(target, indexes, true);
    long long v = 0;
    for (VIR_Expression* e : indexes)
        if (e && !e->get_is_const() && !literal(e, v)) found.push_back(e);
}
}  // namespace

SampledIndexes::SampledIndexes(VIR* target, VIRCodeGen_Block* module_ptr, std::string& out, int indent)
    : module_(module_of(module_ptr)) {
    if (!module_) return;
    std::vector<VIR_Expression*> indexes;
    variable_indexes(target, indexes);
    for (VIR_Expression* e : indexes) {
        if (module_->sampled_indexes.count(e)) continue;
        const std::string name = "lumo_index_" + std::to_string(module_->sampled_indexes.size());
        tabs(out, indent);
        out += "const auto " + name + " = " + index_of(e, indent).text + ";\n";
        module_->sampled_indexes.emplace(e, name);
    }
    module_->in_later_write = true;
}

SampledIndexes::~SampledIndexes() {
    if (!module_) return;
    module_->sampled_indexes.clear();
    module_->in_later_write = false;
}

Index plus(const Index& i, long long delta) {
    if (i.is_literal) return Index::number(i.value + delta);
    if (delta == 0) return i;
    Index r;
    r.text = grouped(i.text) + (delta > 0 ? " + " : " - ") + decimal(delta > 0 ? delta : -delta);
    return r;
}

Index plus(const Index& i, const Index& delta, bool minus) {
    if (delta.is_literal) return plus(i, minus ? -delta.value : delta.value);
    Index r;
    r.text = grouped(i.text) + (minus ? " - " : " + ") + grouped(delta.text);
    return r;
}

Selected selected_of(const VIR_IdExpression& s) {
    Selected v;
    v.decl = vir_cast<VIR_Declaration>(s.get_declaration());
    v.name = select_path(s) + written_name(&s);
    v.suffix = s.get_id() ? s.get_id()->read_suffix : "";
    const ExprType t = type_of_declaration(s.get_declaration());
    v.width = v.decl && !v.decl->width_text.empty() ? v.decl->width_text : t.width.text;
    v.is_signed = t.is_signed;
    if (v.decl) {
        v.offset = v.decl->lsb_offset;
        v.four = v.decl->four_valued;
        v.wide = v.decl->wide;
        v.symbolic = v.decl->symbolic_width;
        v.referenced = v.decl->referenced;
    }
    switch (s.get_declaration() ? s.get_declaration()->get_kind() : VR_NO_KIND) {
    case VR_NET_DECLARATION_KIND:
    case VR_DRIVING_NET_DECLARATION_KIND:
    case VR_REGISTER_DECLARATION_KIND:
        v.bit_access = v.width != "1" && !v.width.empty();
        break;
    case VR_SIGNAL_DECLARATION_KIND: {
        VR_VariableType var = static_cast<const VIR_SignalDeclaration*>(s.get_declaration())->get_var_type();
        v.bit_access = (var == VR_NONE_VARIABLE || var == VR_REG_VARIABLE) && v.width != "1" && !v.width.empty();
        break;
    }
    case VR_PARAMETER_DECLARATION_KIND:
        // A parameter wider than 64 bits is a big integer, which has selects of its own.
        v.wide = v.bit_access = is_big_parameter(*static_cast<const VIR_ParameterDeclaration*>(s.get_declaration()));
        break;
    default:
        break;
    }
    if (v.offset.empty() && s.get_decl_lsb()) v.offset = "-0";  // integers: [31:0]
    long long m = 0, l = 0;
    if (literal(s.get_decl_msb(), m) && literal(s.get_decl_lsb(), l)) {
        v.descending = m >= l;
    } else if (literal(s.get_decl_msb(), m) && m == 0 && !is_number(s.get_decl_lsb())) {
        v.descending = false;  // [0:N-1]
    } else if (s.get_decl_msb() && s.get_decl_lsb() && !(literal(s.get_decl_lsb(), l) && l == 0)) {
        // [LO:HI] or [HI:LO] (a bound of parameters, the other of parameters or a number other
        // than an lsb of 0): the order is known once the parameters are.
        std::string mt, lt;
        s.get_decl_msb()->generate_cpp(mt, VR_RVALUE_GEN, 0, no_list());
        s.get_decl_lsb()->generate_cpp(lt, VR_RVALUE_GEN, 0, no_list());
        v.direction = grouped(mt) + " >= " + grouped(lt);
    }
    if (auto* r = vir_cast<VIR_RegisterIdentifier>(s.get_id()))
        v.dimensions = r->get_ranges() ? static_cast<int>(r->get_ranges()->size()) : 0;
    // Through instances, a width, offset or order of the instance's parameters is written with
    // the values the instances give them: their names mean nothing here.
    if (const VIR_IdExpression* root = select_root(s)) {
        for (std::string* text : {&v.width, &v.offset, &v.direction})
            if (!text->empty()) *text = text_through_instances(*root, *text);
    }
    return v;
}

Index bit_position(const Selected& v, const Index& i) {
    if (v.offset.empty() || v.offset == "-0") return i;
    long long off = 0;
    const bool literal_off = literal_offset(v.offset, off);
    if (i.is_literal && !v.symbolic && literal_off) return Index::number(v.descending ? i.value + off : -(i.value + off));
    // The distance from the declared lsb, counted towards the msb.
    Index p;
    const std::string base = grouped(i.text);
    const std::string shifted = !literal_off ? base + v.offset
                                : off < 0    ? base + " - " + decimal(-off)
                                             : base + " + " + decimal(off);
    if (!v.direction.empty())
        p.text = "(" + v.direction + " ? int(" + shifted + ") : -int(" + shifted + "))";
    else if (v.descending)
        p.text = "int(" + shifted + ")";
    else if (literal_off)
        p.text = decimal(-off) + " - int(" + i.text + ")";
    else
        p.text = "-int(" + shifted + ")";
    return p;
}

bool inside(const Selected& v, const Index& position) {
    char* end = nullptr;
    const long long w = std::strtoll(v.width.c_str(), &end, 10);
    return position.is_literal && end && *end == '\0' && position.value >= 0 && position.value < w;
}

// A memory's bound of the instance's parameters, reached through a dotted name: with the values
// the instances give them.
static std::string low_bound_here(const VIR_IdExpression& s, const std::string& text) {
    const VIR_IdExpression* root = select_root(s);
    return root ? text_through_instances(*root, text) : text;
}

std::string element_index(const VIR_IdExpression& s, std::size_t k, const Index& i, int indent) {
    auto* r = vir_cast<VIR_RegisterIdentifier>(s.get_id());
    VIR_Range* range = r && r->get_ranges() && k < r->get_ranges()->size() ? (*r->get_ranges())[k] : nullptr;
    if (!range) return i.text;
    const Index low = low_bound(range, indent);
    if (low.is_literal) return plus(i, -low.value).text;
    return grouped(i.text) + " - " + low_bound_here(s, low.text);
}

std::string memory_low_bound(const VIR_IdExpression& s, int indent) {
    auto* r = vir_cast<VIR_RegisterIdentifier>(s.get_id());
    VIR_Range* range = r && r->get_ranges() && r->get_ranges()->size() ? (*r->get_ranges())[0] : nullptr;
    if (!range) return "0";
    const Index low = low_bound(range, indent);
    if (low.is_literal) return std::to_string(low.value);
    return low_bound_here(s, low.text);
}

std::string vector_value(const Selected& v, const std::string& access) {
    // bool, int and parameters have no bit access of their own: read as unsigned integers.
    if (v.bit_access || v.four || v.width.empty()) return access;
    return "sc_uint<" + v.width + ">(" + access + ")";
}

std::string driver_member(const VIR_Declaration& vector, const std::string& which) {
    return cpp_name(vector.get_name()) + "_driver_" + which;
}

std::string event_of(const Selected& v) {
    if (local_variable(v.decl)) return "";
    switch (v.decl ? v.decl->get_kind() : VR_NO_KIND) {
    case VR_SIGNAL_DECLARATION_KIND:
        return ".value_changed().find_event()";
    case VR_NET_DECLARATION_KIND:
    case VR_DRIVING_NET_DECLARATION_KIND:
        return ".value_changed_event()";
    case VR_REGISTER_DECLARATION_KIND:
    case VR_VARIABLE_DECLARATION_KIND:
        return v.referenced ? ".value_changed_event()" : "";
    default:
        return "";
    }
}

}  // namespace gen

// ---- Selects as the generators write them ---------------------------------------------------

namespace {

using gen::Index;
using gen::no_list;
using gen::Selected;

const char* const copy_suffix = "_tmp";

// The local copy of a vector that assignments write in parts; a dotted path (s.q) joins with '_'.
std::string copy_of(const Selected& v) { return gen::file_safe(v.name) + copy_suffix; }

// The words of a memory select: each index rebased to its dimension.
struct Word {
    std::string access;   // N[i][j], or lumo_mem(N, i) to read one of a one-dimension memory
    std::string indexes;  // "[i][j]"
    std::string first;    // the rebased index of a one-dimension memory
    bool one_dimension = false;
};

Word word_of(const VIR_IdExpression& s, const Selected& v, VIR_List<VIR_Expression>* indexes, std::size_t count,
             int indent) {
    Word w;
    for (std::size_t k = 0; indexes && k < count && k < indexes->size(); ++k) {
        const std::string e = gen::element_index(s, k, gen::index_of((*indexes)[k], indent), indent);
        if (k == 0) w.first = e;
        w.indexes += "[" + e + "]";
    }
    w.one_dimension = count == 1;
    w.access = w.one_dimension ? "lumo_mem(" + v.name + ", " + w.first + ")" : v.name + w.indexes + v.suffix;
    if (w.one_dimension) gen::note_runtime_helpers();
    return w;
}

// The module whose process writes a select: the module where a dotted name that reaches it is
// written, else its own.
template <class Select>
VIRCodeGen_Block* writer_module(const Select& s) {
    return s.path_module ? s.path_module : s.get_module_ptr();
}

// Bits of a memory word as a target; in a delayed non-blocking write they start from the word
// that the step lands.
template <class Select>
std::string word_bits_call(const Select& s) {
    const VIR_ModuleDeclaration* m = gen::module_of(writer_module(s));
    return m && m->in_later_write ? "lumo_later_word_bits(" : "lumo_word_bits(";
}

// The declaration of the local copy that assignments to parts of a vector write. A vector that
// several processes write in parts is resolved: each process keeps its own bits, z elsewhere,
// in a member of its own, and the copy is that member.
void declare_copy(std::string& out, const Selected& v, int indent, VR_StringList& list, VIRCodeGen_Block* module_ptr,
                  int line) {
    if (list.find(v.name)) return;
    list.push_back(v.name);
    gen::tabs(out, indent);
    VIR_ModuleDeclaration* m = gen::module_of(module_ptr);
    if (v.decl && v.decl->split_drivers && m) {
        const bool bound = &list == &m->temp_signal_names;
        const std::string own = gen::driver_member(*v.decl, bound ? "bound" : std::to_string(line));
        if (m->temp_signal_set.count(own)) {
            out += "sc_lv<" + v.width + ">& " + copy_of(v) + " = " + own + ";\n";
            return;
        }
    }
    if (v.four)
        out += "sc_lv<" + v.width + "> ";
    else
        out += gen::integer_type(v.width, v.wide, v.symbolic, v.is_signed);
    // Several delayed writes of parts may mature at one time: each starts from the others.
    if (m && m->in_later_write && !v.suffix.empty()) {
        gen::note_runtime_helpers();
        out += copy_of(v) + "(lumo_pending(" + v.name + "));\n";
    }
    else
        out += copy_of(v) + "(" + v.name + v.suffix + ");\n";
}

// The copy written back: whole, or, to a vector that several processes write, only the bits
// high..low that the assignment wrote (the copy's other bits may be stale).
void end_assignment(std::string& out, const Selected& v, int mode, int indent, VR_StringList& list,
                    const std::string& high = "", const std::string& low = "") {
    out += ";\n";
    if (mode == VR_LVALUE_END_TIMED_GEN && !list.empty()) {
        out += list.back();
        list.pop_back();
    }
    if (list.find(v.name)) {
        gen::tabs(out, indent);
        if (v.decl && gen::written_by_many(*v.decl) && !high.empty()) {
            // A port writes its bits through to the shared signal that it is bound to.
            if (v.decl->get_kind() == VR_SIGNAL_DECLARATION_KIND)
                out += "lumo_write_part(" + v.name + ", " + copy_of(v) + ", " + high + ", " + low + ");\n";
            else
                out += v.name + ".write_part(" + copy_of(v) + ", " + high + ", " + low + ");\n";
        }
        else
            out += v.name + " = " + copy_of(v) + ";\n";
    }
}

std::string target_vector(const Selected& v, const VR_StringList& list) {
    return list.find(v.name) ? copy_of(v) : v.name;
}

// Before a part of a vector whose writes show at once is written through its copy, the copy
// takes the vector's value: since the copy was made, a called task or the process's own
// delayed non-blocking write may have written it, and the copy is written back whole. (Other
// copies gather the writes of one pass, which show only after it; a vector that several
// processes write takes back only the bits written.)
void refresh_copy(std::string& out, const Selected& v, const VR_StringList& list, int indent) {
    if (!list.find(v.name) || !v.decl || v.decl->split_drivers || gen::written_by_many(*v.decl)) return;
    if (!gen::written_at_once(*v.decl) && !gen::commits_through(*v.decl)) return;
    out += copy_of(v) + " = " + v.name + v.suffix + ";\n";
    gen::tabs(out, indent);
}

// Sensitivity of a select: the vector (a memory: the word of constant indexes, else every word),
// and the names of indexes that are not constant.
int select_sensitivity(const VIR_IdExpression& s, const Selected& v, VIR_List<VIR_Expression>* word_indexes,
                       std::size_t word_count, std::initializer_list<VIR_Expression*> bit_indexes,
                       std::string& out, int indent, VR_StringList& list) {
    // A parameter has no event, but the names in its index have (a table held in a parameter).
    if (s.is_parameter) {
        for (VIR_Expression* e : bit_indexes)
            if (e && !e->get_is_const())
                if (int r = e->generate_h(out, VR_SENSITIVITY_GEN, indent, list)) return r;
        return 0;
    }
    bool constant_word = true;
    for (std::size_t k = 0; word_indexes && k < word_count && k < word_indexes->size(); ++k)
        constant_word = constant_word && (*word_indexes)[k] && (*word_indexes)[k]->get_is_const();
    std::string item = v.name;
    // A variable of a task, function or named block is no signal: only its indexes are read.
    if (gen::local_variable(v.decl)) item.clear();
    if (item.empty()) {
    } else if (word_count > 0 && constant_word) {
        for (std::size_t k = 0; k < word_count && k < word_indexes->size(); ++k)
            item += "[" + gen::element_index(s, k, gen::index_of((*word_indexes)[k], indent), indent) + "]";
    } else if (word_count > 0) {
        gen::note_runtime_helpers();  // a memory in a sensitivity list
    }
    if (!item.empty() && !list.find(item)) {
        list.push_back(item);
        out += " << " + item;
    }
    for (std::size_t k = 0; word_indexes && k < word_indexes->size() && k < word_count; ++k)
        if (VIR_Expression* e = (*word_indexes)[k])
            if (!e->get_is_const())
                if (int r = e->generate_h(out, VR_SENSITIVITY_GEN, indent, list)) return r;
    for (VIR_Expression* e : bit_indexes)
        if (e && !e->get_is_const())
            if (int r = e->generate_h(out, VR_SENSITIVITY_GEN, indent, list)) return r;
    return 0;
}

void mark_referenced(const VIR_IdExpression& s) {
    auto* d = vir_cast<VIR_Declaration>(s.get_declaration());
    if (d && !gen::local_variable(d)) d->referenced = true;
}

template <class List>
void analyse_all(List* list, std::string& out, int indent) {
    if (list)
        for (VIR_Expression* e : *list)
            if (e) e->generate_h(out, VR_ANALYSIS_GEN, indent, no_list());
}

// A vector read as a value: a signal's or port's value, a word of a memory.
std::string vector_access(const Selected& v) { return gen::vector_value(v, v.name + v.suffix); }

}  // namespace

// A select bound to an output port: the signal handler writes the port's temporary into the
// selected bits, through the handler's copy of the vector.
void bind_output(VIR_IdExpression& s, VIR_ModuleDeclaration& m, const std::string& temp, int indent) {
    std::string text;
    s.generate_cpp(text, VR_LOCAL_DECL_GEN, 2, m.temp_signal_names);
    s.generate_cpp(text, VR_LVALUE_BEGIN_GEN, 2, m.temp_signal_names);
    text += temp + ".read()";
    s.generate_cpp(text, VR_LVALUE_END_GEN, 2, m.temp_signal_names);
    m.signal_handler_body += text;
    gen::handler_reads(m, temp);
    (void)indent;
}

// The temporary of a select on a port: named after the vector and the select's bounds.
int bind_select(VIR_IdExpression& s, const std::string& wanted, bool output, bool four, std::string& out,
                int indent) {
    VIR_ModuleDeclaration* m = gen::module_of(s.get_module_ptr());
    if (!m) return 0;
    if (!output) return gen::bind_value(out, &s, wanted, indent);
    // A resolved port drives its bits of the net beside the net's other drivers.
    std::string net, high, low;
    if (gen::bound_four_valued() && gen::net_bits(&s, net, high, low, indent))
        return gen::bind_view(out, &s, wanted, "lumo_drive_bits(" + net + ", " + high + ", " + low + ", value);", indent);
    const std::string temp = gen::unique_temporary(*m, wanted, s.get_line_number());
    gen::add_temporary(*m, gen::temporary_channel(gen::type_of(&s), four || gen::bound_four_valued()), temp);
    bind_output(s, *m, temp, indent);
    out += temp;
    return 0;
}

// ---- Bit and word selects -------------------------------------------------------------------

namespace {

// The words that precede the selected bit: a word select has as many indexes as the memory has
// dimensions; a bit select one more, its last.
std::size_t word_count(const VIR_IdIndexed& s, const Selected& v) {
    const std::size_t n = s.get_indexes() ? s.get_indexes()->size() : 0;
    if (s.get_is_memory_select()) return n;
    return v.dimensions > 0 && n > 0 ? n - 1 : 0;
}

Index bit_index(VIR_IdIndexed& s, const Selected& v, int indent) {
    return gen::bit_position(v, gen::index_of(s.get_indx(), indent));
}

// A bit of a value: subscripted when the position is a number inside the vector, else through
// the helper that reads 0 outside it.
std::string bit_of(const Selected& v, const std::string& value, const Index& position) {
    if (gen::inside(v, position)) return value + "[" + position.text + "]";
    gen::note_runtime_helpers();
    return "lumo_bit(" + value + ", " + position.text + ", " + v.width + ")";
}

std::string bit_target(const Selected& v, const std::string& vector, const Index& position) {
    if (gen::inside(v, position)) return vector + "[" + position.text + "] = ";
    gen::note_runtime_helpers();
    return "lumo_bit_ref(" + vector + ", " + position.text + ", " + v.width + ") = ";
}

// Bits of a parameter in a constant expression (a parameter's value, a bound): SystemC's
// selects are not constant expressions, the runtime's shifts are.
bool constant_select(const Selected& v) {
    return gen::ConstantValue::held() && v.decl && v.decl->get_kind() == VR_PARAMETER_DECLARATION_KIND && !v.wide;
}
void constant_bits(std::string& out, const Selected& v, const Index& high, const Index& low) {
    gen::note_runtime_helpers();
    out += "lumo_const_bits(" + v.name + ", " + high.text + ", " + low.text + ", " + v.width + ")";
}

int indexed_value(VIR_IdIndexed& s, std::string& out, int mode, int indent) {
    const Selected v = gen::selected_of(s);
    const std::size_t words = word_count(s, v);
    if (s.get_is_memory_select()) {
        out += word_of(s, v, s.get_indexes(), words, indent).access;
        return 0;
    }
    if (constant_select(v)) {
        const Index bit = bit_index(s, v, indent);
        constant_bits(out, v, bit, bit);
        return 0;
    }
    const std::string access = words > 0 ? gen::vector_value(v, word_of(s, v, s.get_indexes(), words, indent).access)
                                         : vector_access(v);
    const std::string bit = bit_of(v, access, bit_index(s, v, indent));
    if (mode == VR_RVALUE_4V_GEN && !v.four) {
        // A bit reference converts to bool alone: sc_logic's constructors would be ambiguous.
        const std::string& hint = gen::FourValuedTarget::hint(no_list());
        out += !hint.empty() && hint != "1" ? "(int)" + bit : "sc_logic(bool(" + bit + "))";
        return 0;
    }
    out += bit;
    if (mode == VR_RVALUE_GEN && v.four) out += ".to_bool()";
    return 0;
}

}  // namespace

int VIR2SystemC_IdIndexed::generate_cpp(std::string& out, int mode, int indent, VR_StringList& list) {
    auto& self = *static_cast<VIR_IdIndexed*>(this);
    const Selected v = gen::selected_of(self);
    const std::size_t words = word_count(self, v);
    switch (mode) {
    case VR_LOCAL_DECL_GEN:
        // A bit of a signal (or of an int, which has no bit access) is written through a copy.
        if (!get_is_memory_select() && words == 0 && (v.referenced || !v.bit_access))
            declare_copy(out, v, indent, list, writer_module(self), get_line_number());
        return 0;
    case VR_TMP_DECL_GEN:
        if (!get_is_memory_select() && words == 0) declare_copy(out, v, indent, list, writer_module(self), get_line_number());
        return 0;
    case VR_LVALUE_BEGIN_GEN: {
        gen::tabs(out, indent);
        if (get_is_memory_select()) {
            const Word w = word_of(self, v, get_indexes(), words, indent);
            out += w.one_dimension ? "lumo_word(" + v.name + ", " + w.first + ") = " : v.name + w.indexes + " = ";
        } else if (words > 0) {
            const Word w = word_of(self, v, get_indexes(), words, indent);
            const std::string bit = bit_index(self, v, indent).text;
            out += w.one_dimension ? word_bits_call(self) + v.name + ", " + w.first + ", " + bit + ", " + bit + ") = "
                                   : v.name + w.indexes + "[" + bit + "] = ";
        } else {
            refresh_copy(out, v, list, indent);
            out += bit_target(v, target_vector(v, list), bit_index(self, v, indent));
        }
        return 0;
    }
    case VR_LVALUE_END_GEN:
    case VR_LVALUE_END_TIMED_GEN: {
        const std::string bit = get_is_memory_select() || words > 0 ? "" : bit_index(self, v, indent).text;
        end_assignment(out, v, mode, indent, list, bit, bit);
        return 0;
    }
    case VR_EVENT_GEN: {
        // A value that is no signal (a variable of a task or block) has no event to wait on.
        const std::string event = gen::event_of(v);
        if (event.empty()) return 0;
        out += v.name;
        if (get_is_memory_select()) out += word_of(self, v, get_indexes(), words, indent).indexes;
        out += event;
        return 0;
    }
    default:
        break;
    }
    if (int r = indexed_value(self, out, mode, indent)) return r;
    if (get_next()) {
        out += '.';
        get_next()->generate_cpp(out, mode, indent, no_list());
    }
    return 0;
}

int VIR2SystemC_IdIndexed::generate_h(std::string& out, int mode, int indent, VR_StringList& list) {
    auto& self = *static_cast<VIR_IdIndexed*>(this);
    switch (mode) {
    case VR_ANALYSIS_GEN:
        mark_referenced(self);
        analyse_all(get_indexes(), out, indent);
        return 0;
    case VR_WIDTH_GEN:
        out = gen::type_of(&self).width.text;
        return 0;
    case VR_SENSITIVITY_GEN: {
        const Selected v = gen::selected_of(self);
        const std::size_t words = word_count(self, v);
        return select_sensitivity(self, v, get_indexes(), words,
                                  {get_is_memory_select() ? nullptr : get_indx()}, out, indent, list);
    }
    case VR_NAME_PART_GEN:
        out += gen::written_name(&self);
        return 0;
    case VR_INPUT_BIND_GEN:
    case VR_OUTPUT_BIND_GEN: {
        const Selected v = gen::selected_of(self);
        // A word of a memory of signals is a signal itself.
        if (get_is_memory_select()) {
            out += v.name + word_of(self, v, get_indexes(), word_count(self, v), indent).indexes;
            return 0;
        }
        return bind_select(self, v.name + "_" + bit_index(self, v, indent).text, mode == VR_OUTPUT_BIND_GEN, v.four,
                           out, indent);
    }
    default:
        return 0;
    }
}

// ---- Part selects ----------------------------------------------------------------------

namespace {

// The generated bit numbers of the select's two ends, high first.
struct Bounds {
    Index high, low;
};

Bounds part_bounds(VIR_IdVectored& s, const Selected& v, int indent) {
    const Index first = gen::index_of(s.get_msb(), indent);
    Index left = first, right;
    const Index width = s.get_select_operator() == VR_COLON_RSOP ? Index() : gen::index_of(s.get_lsb(), indent);
    switch (s.get_select_operator()) {
    case VR_PLUSCOLON_RSOP:  // base +: width: base up to base + width - 1
        right = first;
        left = width.is_literal ? gen::plus(first, width.value - 1) : gen::plus(gen::plus(first, width, false), -1);
        break;
    case VR_MINUSCOLON_RSOP:  // base -: width: base down to base - width + 1
        right = width.is_literal ? gen::plus(first, 1 - width.value) : gen::plus(gen::plus(first, width, true), 1);
        break;
    default:
        right = gen::index_of(s.get_lsb(), indent);
        break;
    }
    // In an ascending vector the higher index is the lower bit.
    if (!v.descending && s.get_select_operator() != VR_COLON_RSOP) std::swap(left, right);
    Bounds b{gen::bit_position(v, left), gen::bit_position(v, right)};
    if (b.high.is_literal && b.low.is_literal && b.low.value > b.high.value) std::swap(b.high, b.low);
    if (!v.direction.empty() && s.get_select_operator() != VR_COLON_RSOP) {
        // The order is known once the parameters are: the higher of the two ends is the high bit.
        const std::string a = b.high.text, c = b.low.text;
        b.high = Index();
        b.low = Index();
        b.high.text = "std::max(" + a + ", " + c + ")";
        b.low.text = "std::min(" + a + ", " + c + ")";
    }
    return b;
}

std::size_t part_words(const VIR_IdVectored& s) { return s.get_indexes() ? s.get_indexes()->size() : 0; }

bool direct(const Selected& v, const Bounds& b) { return gen::inside(v, b.high) && gen::inside(v, b.low); }

std::string range_text(const Bounds& b) { return ".range(" + b.high.text + "," + b.low.text + ")"; }

std::string part_target(const Selected& v, const std::string& vector, const Bounds& b) {
    // One bit of a four-valued vector takes an sc_logic, which a range does not.
    if (direct(v, b) && v.four && b.high.value == b.low.value) return vector + "[" + b.high.text + "] = ";
    if (direct(v, b)) return vector + range_text(b) + " = ";
    gen::note_runtime_helpers();
    return "lumo_bits_ref(" + vector + ", " + b.high.text + ", " + b.low.text + ", " + v.width + ") = ";
}

// A part of a two-valued vector as a value that a four-valued vector takes: an integer, every
// bit kept.
std::string two_valued_part(const std::string& part, const gen::BitWidth& width) {
    if (!width.bits || width.bits <= 32) return part + ".to_uint()";
    if (width.bits <= 64) return part + ".to_uint64()";
    return "sc_biguint<" + width.text + ">(" + part + ")";
}

int vectored_value(VIR_IdVectored& s, std::string& out, int mode, int indent) {
    const Selected v = gen::selected_of(s);
    const Bounds b = part_bounds(s, v, indent);
    if (constant_select(v)) {
        constant_bits(out, v, b.high, b.low);
        return 0;
    }
    const std::size_t words = part_words(s);
    const std::string access =
        words > 0 ? gen::vector_value(v, word_of(s, v, s.get_indexes(), words, indent).access) : vector_access(v);
    if (!direct(v, b)) {
        // Bounds known only when the model runs: bits outside the vector read 0.
        gen::note_runtime_helpers();
        const gen::BitWidth part = gen::type_of(&s).width;
        if (part.bits > 64)
            out += "lumo_bits_wide<" + part.text + ">(";
        else
            out += "lumo_bits(";
        out += access + ", " + b.high.text + ", " + b.low.text + ", " + v.width + ")";
        return 0;
    }
    const std::string part = access + range_text(b);
    if (mode == VR_RVALUE_GEN && v.four)
        out += gen::four_valued_as_integer(part, gen::type_of(&s).width.text);
    else if (mode == VR_RVALUE_4V_GEN && !v.four)
        out += two_valued_part(part, gen::type_of(&s).width);
    else
        out += part;
    return 0;
}

}  // namespace

namespace gen {

CppType select_cpp_type(VIR_IdExpression& s) {
    const Selected v = selected_of(s);
    auto reference = [&v](CppKind small) {
        CppKind k = v.wide ? CppKind::big_unsigned : v.symbolic ? CppKind::width_unsigned : small;
        return CppType::of(k, true);
    };
    if (auto* bit = vir_cast<VIR_IdIndexed>(&s)) {
        if (bit->get_is_memory_select()) return {};
        if (constant_select(v)) return CppType::of(CppKind::uint64);
        if (v.four) return CppType::of(CppKind::boolean);
        return inside(v, bit_index(*bit, v, 0)) ? CppType::of(CppKind::boolean, true) : CppType::of(CppKind::boolean);
    }
    auto* part = vir_cast<VIR_IdVectored>(&s);
    if (!part) return {};
    if (constant_select(v)) return CppType::of(CppKind::uint64);
    if (!direct(v, part_bounds(*part, v, 0))) {
        const BitWidth w = type_of(&s).width;
        return w.bits > 64 ? integer_cpp_type(w, false) : CppType::of(CppKind::uint64);
    }
    if (v.four) return CppType::of(CppKind::uint32);
    CppType t = reference(v.is_signed && v.bit_access ? CppKind::sc_int : CppKind::sc_uint);
    t.width = type_of(&s).width;
    return t;
}

}  // namespace gen

int VIR2SystemC_IdVectored::generate_cpp(std::string& out, int mode, int indent, VR_StringList& list) {
    auto& self = *static_cast<VIR_IdVectored*>(this);
    const Selected v = gen::selected_of(self);
    const std::size_t words = part_words(self);
    switch (mode) {
    case VR_LOCAL_DECL_GEN:
        if (words == 0 && !get_is_full_range() && (v.referenced || !v.bit_access)) declare_copy(out, v, indent, list, writer_module(self), get_line_number());
        return 0;
    case VR_TMP_DECL_GEN:
        if (words == 0) declare_copy(out, v, indent, list, writer_module(self), get_line_number());
        return 0;
    case VR_LVALUE_BEGIN_GEN: {
        gen::tabs(out, indent);
        if (words > 0) {
            const Word w = word_of(self, v, get_indexes(), words, indent);
            const Bounds b = part_bounds(self, v, indent);
            out += w.one_dimension
                       ? word_bits_call(self) + v.name + ", " + w.first + ", " + b.high.text + ", " + b.low.text + ") = "
                       : v.name + w.indexes + range_text(b) + " = ";
        } else if (get_is_full_range()) {
            out += target_vector(v, list) + " = ";
        } else {
            refresh_copy(out, v, list, indent);
            out += part_target(v, target_vector(v, list), part_bounds(self, v, indent));
        }
        return 0;
    }
    case VR_LVALUE_END_GEN:
    case VR_LVALUE_END_TIMED_GEN:
        if (words == 0 && !get_is_full_range()) {
            const Bounds b = part_bounds(self, v, indent);
            end_assignment(out, v, mode, indent, list, b.high.text, b.low.text);
        } else {
            end_assignment(out, v, mode, indent, list);
        }
        return 0;
    case VR_EVENT_GEN: {
        const std::string event = gen::event_of(v);
        if (event.empty()) return 0;
        out += v.name;
        if (words > 0) out += word_of(self, v, get_indexes(), words, indent).indexes;
        out += event;
        return 0;
    }
    default:
        break;
    }
    if (int r = vectored_value(self, out, mode, indent)) return r;
    if (get_next()) {
        out += '.';
        get_next()->generate_cpp(out, mode, indent, no_list());
    }
    return 0;
}

int VIR2SystemC_IdVectored::generate_h(std::string& out, int mode, int indent, VR_StringList& list) {
    auto& self = *static_cast<VIR_IdVectored*>(this);
    switch (mode) {
    case VR_ANALYSIS_GEN:
        mark_referenced(self);
        analyse_all(get_indexes(), out, indent);
        if (get_msb()) get_msb()->generate_h(out, mode, indent, no_list());
        return 0;
    case VR_WIDTH_GEN:
        out = gen::type_of(&self).width.text;
        return 0;
    case VR_SENSITIVITY_GEN: {
        const Selected v = gen::selected_of(self);
        return select_sensitivity(self, v, get_indexes(), part_words(self), {get_msb(), get_lsb()}, out, indent, list);
    }
    case VR_NAME_PART_GEN:
        out += gen::written_name(&self);
        return 0;
    case VR_INPUT_BIND_GEN:
    case VR_OUTPUT_BIND_GEN: {
        const Selected v = gen::selected_of(self);
        if (get_is_full_range() && part_words(self) == 0) {
            out += v.name;
            return 0;
        }
        const Bounds b = part_bounds(self, v, indent);
        return bind_select(self, v.name + "_" + b.high.text + "_" + b.low.text, mode == VR_OUTPUT_BIND_GEN, v.four,
                           out, indent);
    }
    default:
        return 0;
    }
}

namespace gen {

bool net_bits(VIR_Expression* e, std::string& net, std::string& high, std::string& low, int indent) {
    auto* ref = vir_cast<VIR_IdExpression>(e);
    if (!ref || ref->get_next() || !vir_cast<VIR_Declaration>(ref->get_declaration())) return false;
    const Selected v = selected_of(*ref);
    net = v.name;
    if (auto* bit = vir_cast<VIR_IdIndexed>(e)) {
        if (bit->get_is_memory_select() || word_count(*bit, v) > 0) return false;
        high = low = bit_index(*bit, v, indent).text;
        return true;
    }
    if (auto* part = vir_cast<VIR_IdVectored>(e)) {
        if (part_words(*part) > 0) return false;
        const Bounds b = part_bounds(*part, v, indent);
        high = b.high.text;
        low = b.low.text;
        return true;
    }
    const BitWidth w = type_of(e).width;
    if (!w.known()) return false;
    high = w.bits ? std::to_string(w.bits - 1) : "(" + w.text + ") - 1";
    low = "0";
    return true;
}

}  // namespace gen
