// User-defined primitives: ports bound to their direction declarations, the primitive's
// lookups, and the links of the table to the primitive.
#include <gtest/gtest.h>

#include "elab_fixture.h"

namespace {

using namespace elab_test;

// Units of other kinds are passed over, and null is returned when no primitive has the name, so
// callers that cannot be sure must check.
VIR_UDPDeclaration* primitive(const Design& d, const std::string& name) {
    for (VIR_Declaration* u : *d.root()->get_description_list())
        if (auto* p = vir_cast<VIR_UDPDeclaration>(u))
            if (text(p->get_name()) == name) return p;
    return nullptr;
}

// A port as "<Kind>:<name>", the kind without its "Declaration" suffix.
std::string port_text(VIR_Declaration* d) {
    // A missing port gives "-", so the text shows the gap and no null pointer is followed.
    if (!d) return "-";
    std::string kind = VR_KIND_TEXT[d->get_kind()];
    // "SignalDeclaration" becomes "Signal". A kind without that suffix is kept whole, because find
    // then returns npos and substr takes everything.
    return kind.substr(0, kind.find("Declaration")) + ":" + text(d->get_name());
}

// Both bars are written even when a list is null or empty, so the three parts stay apart:
// "Signal:q | Signal:a |" means one input and nothing left over.
std::string ports_text(VIR_UDPDeclaration* p) {
    std::string s = port_text(p->get_output_port()) + " |";
    if (p->get_input_ports())
        for (VIR_Declaration* d : *p->get_input_ports()) s += " " + port_text(d);
    s += " |";
    if (p->get_port_declarations())
        for (VIR_Declaration* d : *p->get_port_declarations()) s += " " + port_text(d);
    return s;
}

struct BindCase {
    const char* name;
    const char* text;
    const char* ports;  // output | inputs | leftover declarations
    // Compared only when the output port is a signal declaration; for another kind the value has
    // no effect.
    VR_VariableType output_var_type;
};

class StructureUdpBinding : public ::testing::TestWithParam<BindCase> {};

TEST_P(StructureUdpBinding, PortsTakeTheirDeclarations) {
    Design d(GetParam().text);
    ASSERT_EQ(d.parse_errors, 0) << d.parse_log;
    EXPECT_EQ(d.log, "");
    VIR_UDPDeclaration* p = primitive(d, "p");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(ports_text(p), GetParam().ports);
    if (auto* out = vir_cast<VIR_SignalDeclaration>(p->get_output_port()))
        EXPECT_EQ(out->get_var_type(), GetParam().output_var_type);
    EXPECT_EQ(d.unlinked(), "");
}

// Inputs follow the port list, not the declarations: "p(q, a, b)" with "input b, a" gives a, then
// b. A reg written after its output is merged, so it leaves the third part and the output turns
// into a reg; written before, it stays there as "Register:q" and the output has no variable type.
// A port without a declaration remains a "Port", and a declaration without a port is left over.
const BindCase bind_cases[] = {
    {"Combinational",
     "primitive p(q, a, b);\n  output q;\n  input b, a;\n  table 0 0 : 0; endtable\nendprimitive\n",
     "Signal:q | Signal:a Signal:b |", VR_NONE_VARIABLE},
    {"OutputDeclaredReg",
     "primitive p(q, a);\n  output q;\n  reg q;\n  input a;\n  table 0 : ? : 0; endtable\nendprimitive\n",
     "Signal:q | Signal:a |", VR_REG_VARIABLE},
    {"RegBeforeOutputStays",
     "primitive p(q, a);\n  reg q;\n  output q;\n  input a;\n  table 0 : ? : 0; endtable\nendprimitive\n",
     "Signal:q | Signal:a | Register:q", VR_NONE_VARIABLE},
    {"UndeclaredPortAndStrayDeclarationStay",
     "primitive p(q, a, b);\n  output q;\n  input a, c;\n  table 0 0 : 0; endtable\nendprimitive\n",
     "Signal:q | Signal:a Port:b | Signal:c", VR_NONE_VARIABLE},
    {"PortListDirectionsStay",
     "primitive p(output reg q, input a, input b);\n  table 0 0 : ? : 0; endtable\nendprimitive\n",
     "Signal:q | Signal:a Signal:b |", VR_REG_VARIABLE},
};

INSTANTIATE_TEST_SUITE_P(Cases, StructureUdpBinding, ::testing::ValuesIn(bind_cases),
                         [](const auto& info) { return std::string(info.param.name); });

// The reg follows the output here, and the table has three rows, which the row count below relies
// on.
const char* const sequential =
    "primitive p(q, clk, d);\n"
    "  output q;\n"
    "  reg q;\n"
    "  input clk, d;\n"
    "  table\n"
    "    (01) 0 : ? : 0;\n"
    "    (01) 1 : ? : 1;\n"
    "    ? * : ? : -;\n"
    "  endtable\n"
    "endprimitive\n";

TEST(StructureUdp, LinksAndScopeOfTheTable) {
    Design d(sequential);
    ASSERT_EQ(d.errors + d.parse_errors, 0) << d.parse_log << d.log;
    VIR_UDPDeclaration* p = primitive(d, "p");
    // Held as the block base type, so that the parent block comparisons below are made between
    // pointers of one type.
    VIRCodeGen_Block* scope = p;
    EXPECT_EQ(p->get_prune_state(), 2);
    // A primitive stands beside modules and not inside one, so neither it nor its ports have a
    // module link. Its parent block is the root.
    EXPECT_EQ(p->get_module_ptr(), nullptr);
    EXPECT_EQ(p->get_parent_block(), static_cast<VIRCodeGen_Block*>(d.root()));
    for (VIR_Declaration* port : *p->get_input_ports()) {
        EXPECT_EQ(port->get_parent_block(), scope);
        EXPECT_EQ(port->get_module_ptr(), nullptr);
    }
    EXPECT_EQ(p->get_output_port()->get_parent_block(), scope);
    auto* body = vir_cast<VIR_UDPSequentialBody>(p->get_body());
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->get_udp_ptr(), p);
    EXPECT_EQ(body->get_prune_state(), 2);
    ASSERT_EQ(body->get_entries()->size(), 3u);
    for (VIR_SequentialEntry* row : *body->get_entries()) {
        EXPECT_EQ(row->get_udp_ptr(), p);
        EXPECT_EQ(row->get_prune_state(), 2);
    }
    // Symbols are elaborated but never linked to the primitive.
    auto symbols = find_all(p, [](VIR* n) { return vir_cast<VIR_LevelSymbol>(n) != nullptr; });
    // Without this check the loop below would pass with nothing tested if the search found no
    // symbols.
    ASSERT_FALSE(symbols.empty());
    for (VIR* s : symbols) {
        // The static cast is sound because the search kept only nodes that vir_cast accepts as
        // this type.
        EXPECT_EQ(static_cast<VIR_LevelSymbol*>(s)->get_udp_ptr(), nullptr);
        EXPECT_EQ(s->get_prune_state(), 2);
    }
    EXPECT_EQ(d.unlinked(), "");
}

TEST(StructureUdp, LookupsSeeOnlyTheNamePortsAndDeclarations) {
    Design d(
        "primitive p(q, a);\n  output q;\n  input a;\n  input stray;\n  table 0 : 1; endtable\nendprimitive\n"
        "module top;\nendmodule\n");
    VIR_UDPDeclaration* p = primitive(d, "p");
    VIRCodeGen_Block* scope = p;
    auto* a = p->get_input_ports()->get_elements()[0];
    Probes probe;
    VIR_Identifier* ids[] = {probe("a"), probe("p"), probe("q"), probe("stray"), probe("top"), probe("nosuch")};
    // Elaboration may already have counted uses of a, so only the difference from this value is
    // tested.
    int before = a->get_use_count();
    EXPECT_EQ(scope->find_decl(ids[0], 0, 0), a);
    EXPECT_EQ(a->get_use_count(), before + 1);
    // Through the declaration's own name object no use is counted.
    EXPECT_EQ(scope->find_identifier(a->get_name(), 0, 0), a);
    EXPECT_EQ(a->get_use_count(), before + 1);
    EXPECT_EQ(scope->find_identifier(ids[1], 0, 0), p);
    EXPECT_EQ(scope->find_decl(ids[2], 0, 0), p->get_output_port());
    // stray is not in the port list, so it was left among the port declarations, and lookups must
    // search those too.
    EXPECT_EQ(scope->find_decl(ids[3], 0, 0), p->get_port_declarations()->get_elements()[0]);
    // Other units only upward; instances and blocks never.
    EXPECT_EQ(scope->find_decl(ids[4], 0, 0), nullptr);
    // With 0 as the last argument the search stays within the primitive and top is not found; with
    // 1 it goes on to the enclosing scope and finds the module.
    EXPECT_EQ(scope->find_decl(ids[4], 0, 1), d.module("top"));
    EXPECT_EQ(scope->find_decl(ids[5], 0, 1), nullptr);
    // a is a name the primitive does know, so null here shows that the instance and block searches
    // ignore ports.
    EXPECT_EQ(scope->find_inst(ids[0], 0, 1), nullptr);
    EXPECT_EQ(scope->find_blck(ids[0], 0, 1), nullptr);
    EXPECT_EQ(scope->to_vir_type(), p);
}

// A reg written before its output declaration stays: a second binding would merge it.
const char* const reg_first =
    "primitive p(q, clk, d);\n"
    "  reg q;\n"
    "  output q;\n"
    "  input clk, d;\n"
    "  table (01) 0 : ? : 0; endtable\n"
    "endprimitive\n";

TEST(StructureUdp, SecondPruneChangesNothing) {
    Design d(reg_first);
    VIR_UDPDeclaration* p = primitive(d, "p");
    EXPECT_EQ(ports_text(p), "Signal:q | Signal:clk Signal:d | Register:q");
    // Building the design has already pruned p once. If this call bound the ports again, q would
    // now have an output to merge with and "Register:q" would vanish from the text.
    p->prune();
    EXPECT_EQ(ports_text(p), "Signal:q | Signal:clk Signal:d | Register:q");
    EXPECT_EQ(p->get_prune_state(), 2);
}

TEST(StructureUdp, DottedNameThroughAPrimitiveInstance) {
    Design d(std::string(reg_first) +
             "module m;\n"
             "  wire o, c, x;\n"
             "  p u1(o, c, x);\n"
             "  wire y = u1.q;\n"
             "endmodule\n");
    EXPECT_EQ(d.log, "");
    VIR_UDPDeclaration* p = primitive(d, "p");
    // The reference is found by the first part of the dotted name, u1, but its target is what the
    // whole path leads to, the output q.
    auto* r = ref(d.module("m"), "u1");
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->get_target(), p->get_output_port());
    // The primitive is entered again on the way, without merging its declarations twice.
    EXPECT_EQ(ports_text(p), "Signal:q | Signal:clk Signal:d | Register:q");
}

}  // namespace
