// User-defined primitives: a module class whose method `entry`, sensitive to the inputs,
// evaluates the table as one if / else-if chain, one branch per table row. A sequential
// primitive keeps its state in `udp_state` and copies it to the output after the chain.
#include <vector>

#include "gen/gen.h"
#include "gen/names.h"
#include "gen/texts.h"
#include "ir/cast.h"

namespace {

namespace texts {
const char* const state_member = "\tbool udp_state;\n";
const char* const entry_prototype = "\tvoid entry();\n";
const char* const entry_registration = "\n\t{\n\t\tSC_METHOD(entry);\n";
const char* const state_start = "\n\n\t\tudp_state = ";
const char* const constructor_end = "\n\t}\n};\n";
const char* const entry_head = "::entry()\n{\n";
const char* const state_copy = " = udp_state;\n";
const char* const first_branch = "\tif( ";
const char* const next_branch = "\telse if( ";
const char* const branch_end = " )\n";
const char* const and_term = " && ";
const char* const no_term = "true";  // a row that matches whatever its inputs are
const char* const read_value = ".read()";
const char* const state = "udp_state";
}  // namespace texts

// Comparison of an input column by VR_LevelSymbolType: none, 0, 1, x; b and ? test nothing.
constexpr const char* level_tests[] = {nullptr, "==0", "==1", "=='x'", nullptr, nullptr};
// Edge column by VR_EdgeSymbolType: none, r, f, p, n, *.
constexpr const char* edge_tests[] = {nullptr, ".posedge()", ".negedge()", ".posedge()", ".negedge()", ".event()"};
// Current-state column by VR_LevelSymbolType. x reads as 0: the state is a two-valued bool.
constexpr const char* state_tests[] = {nullptr, "udp_state==0", "udp_state==1", "udp_state==0", nullptr, nullptr};
// Output and next-state columns by VR_OutputSymbolType: -, 0, 1, x (0 in the two-valued model).
constexpr const char* output_values[] = {"", " = 0", " = 1", " = 0"};
constexpr const char* state_values[] = {"udp_state = udp_state", "udp_state = 0", "udp_state = 1", "udp_state = 0"};
// The state's start value by VR_InitialValue: none, 0, 1, x. Without an initial statement the
// state still starts known, at 0.
constexpr const char* initial_values[] = {"0;", "0;", "1;", "0;"};

std::string name_of(const VIR_Declaration* d) { return d ? gen::cpp_name(d->get_name()) : std::string(); }

template <class T>
std::size_t size_of(VIR_List<T>* list) {
    return list ? list->size() : 0;
}

template <class Table, class Index>
const char* lookup(const Table& table, Index i) {
    const std::size_t n = sizeof(table) / sizeof(table[0]);
    return static_cast<std::size_t>(i) < n ? table[i] : nullptr;
}

// The condition of one row, term by term, over the primitive's input ports.
class RowCondition {
public:
    explicit RowCondition(VIR_UDPDeclaration* udp) : inputs_(udp ? udp->get_input_ports() : nullptr) {}

    // The level columns of list, from input position first on; returns the next position.
    std::size_t levels(VIR_List<VIR_LevelSymbol>* list, std::size_t first) {
        for (std::size_t i = 0; i < size_of(list); ++i, ++first)
            if (const char* test = lookup(level_tests, (*list)[i]->get_level_symbol()))
                if (has_port(first)) term(port_at(first) + texts::read_value + test);
        return first;
    }
    void edge(VR_EdgeSymbolType e, std::size_t position) {
        if (const char* test = lookup(edge_tests, e))
            if (has_port(position)) term(port_at(position) + test);
    }
    void current(VR_LevelSymbolType s) {
        if (const char* test = lookup(state_tests, s)) term(test);
    }
    void write(std::string& out, int position) const {
        out += position == 0 ? texts::first_branch : texts::next_branch;
        out += text_.empty() ? texts::no_term : text_;
        out += texts::branch_end;
    }

private:
    // Columns beyond the primitive's inputs have no port to test.
    bool has_port(std::size_t k) const { return k < size_of(inputs_); }
    std::string port_at(std::size_t k) const { return name_of((*inputs_)[k]); }
    void term(const std::string& t) {
        if (!text_.empty()) text_ += texts::and_term;
        text_ += t;
    }

    VIR_List<VIR_Declaration>* inputs_;
    std::string text_;
};

void assignment(std::string& out, const std::string& text) {
    out += "\t\t";
    out += text;
    out += ";\n";
}

bool is_sequential(const VIR_UDPDeclaration& udp) {
    return udp.get_body() && udp.get_body()->get_kind() == VR_UDP_SEQUENTIAL_BODY_KIND;
}

}  // namespace

// ---- UDPDeclaration -----------------------------------------------------------------------

int VIR2SystemC_UDPDeclaration::generate_h(std::string& out, int mode, int indent, VR_StringList&) {
    auto& self = *static_cast<VIR_UDPDeclaration*>(this);
    const bool sequential = is_sequential(self);
    out += gen_text::class_head;
    out += gen::unit_cpp_name(&self);
    out += gen_text::class_head_end;
    out += gen_text::interface_ports;
    if (get_output_port())
        if (int r = get_output_port()->generate_h(out, mode, indent + 1, gen::no_list())) return r;
    for (std::size_t k = 0; k < size_of(get_input_ports()); ++k)
        if (int r = (*get_input_ports())[k]->generate_h(out, mode, indent + 1, gen::no_list())) return r;
    const bool leftovers = size_of(get_port_declarations()) > 0;
    if (leftovers) out += gen_text::internal_signals;
    for (std::size_t k = 0; k < size_of(get_port_declarations()); ++k)
        if (int r = (*get_port_declarations())[k]->generate_h(out, mode, indent + 1, gen::no_list())) return r;
    if (sequential) {
        if (!leftovers) out += gen_text::internal_signals;
        out += texts::state_member;
    }
    out += gen_text::processes;
    out += texts::entry_prototype;
    out += gen_text::constructor;
    out += gen_text::constructor_head;
    out += gen::unit_cpp_name(&self);
    out += ")";
    out += texts::entry_registration;
    out += gen_text::sensitive;
    for (std::size_t k = 0; k < size_of(get_input_ports()); ++k)
        if (int r = (*get_input_ports())[k]->generate_h(out, VR_SENSITIVITY_GEN, indent + 1, gen::no_list())) return r;
    out += ";";
    if (sequential) {
        out += texts::state_start;
        const char* value = lookup(initial_values, static_cast<VIR_UDPSequentialBody*>(get_body())->get_init_val());
        out += value ? value : initial_values[0];
    }
    out += texts::constructor_end;
    return 0;
}

int VIR2SystemC_UDPDeclaration::generate_cpp(std::string& out, int mode, int indent, VR_StringList&) {
    out += "\nvoid ";
    out += gen::unit_cpp_name(static_cast<VIR_UDPDeclaration*>(this));
    out += texts::entry_head;
    if (get_body())
        if (int r = get_body()->generate_cpp(out, mode, indent, gen::no_list())) return r;
    if (is_sequential(*static_cast<VIR_UDPDeclaration*>(this))) {
        out += "\t";
        out += name_of(get_output_port());
        out += texts::state_copy;
    }
    out += "}\n";
    return 0;
}

// ---- Table bodies: each row gets its position in the chain as the mode ---------------------

int VIR2SystemC_UDPBodyDeclaration::generate_h(std::string& out, int, int, VR_StringList&) {
    gen::refuse_kind(out, VR_UDP_BODY_DECLARATION_KIND);
    return 0;
}
int VIR2SystemC_UDPBodyDeclaration::generate_cpp(std::string& out, int, int, VR_StringList&) {
    gen::refuse_kind(out, VR_UDP_BODY_DECLARATION_KIND);
    return 0;
}

int VIR2SystemC_UDPCombinationalBody::generate_h(std::string&, int, int, VR_StringList&) { return 0; }

int VIR2SystemC_UDPCombinationalBody::generate_cpp(std::string& out, int, int indent, VR_StringList&) {
    for (std::size_t k = 0; k < size_of(get_entries()); ++k)
        if (int r = (*get_entries())[k]->generate_cpp(out, static_cast<int>(k), indent, gen::no_list())) return r;
    return 0;
}

int VIR2SystemC_UDPSequentialBody::generate_h(std::string&, int, int, VR_StringList&) { return 0; }

// Where a level row and an edge row both match, the level row wins: the level rows come
// first in the chain, each group in table order.
int VIR2SystemC_UDPSequentialBody::generate_cpp(std::string& out, int, int indent, VR_StringList&) {
    int position = 0;
    for (bool level : {true, false})
        for (std::size_t k = 0; k < size_of(get_entries()); ++k) {
            VIR_SequentialEntry* row = (*get_entries())[k];
            if (row->get_is_level() != level) continue;
            if (int r = row->generate_cpp(out, position++, indent, gen::no_list())) return r;
        }
    return 0;
}

// ---- Rows ---------------------------------------------------------------------------------

int VIR2SystemC_CombinationalEntry::generate_h(std::string&, int, int, VR_StringList&) { return 0; }

int VIR2SystemC_CombinationalEntry::generate_cpp(std::string& out, int mode, int, VR_StringList&) {
    RowCondition condition(get_udp_ptr());
    condition.levels(get_level_symbol_list(), 0);
    condition.write(out, mode);
    const char* value = lookup(output_values, get_output());
    assignment(out, std::string(get_udp_ptr() ? name_of(get_udp_ptr()->get_output_port()) : "") + (value ? value : ""));
    return 0;
}

int VIR2SystemC_SequentialEntry::generate_h(std::string&, int, int, VR_StringList&) { return 0; }

int VIR2SystemC_SequentialEntry::generate_cpp(std::string& out, int mode, int, VR_StringList&) {
    RowCondition condition(get_udp_ptr());
    if (get_is_level()) {
        condition.levels(get_level_symbol_list(), 0);
    } else if (VIR_EdgeInput* e = get_edge_input()) {
        std::size_t at = condition.levels(e->get_left(), 0);
        condition.edge(e->get_edge_indicator().edge, at);
        condition.levels(e->get_right(), at + 1);
    }
    condition.current(get_current());
    condition.write(out, mode);
    const char* value = lookup(state_values, get_next());
    assignment(out, value ? value : state_values[0]);
    return 0;
}
