// Module elaboration: flattened items, moved parameters, ports merged with their
// declarations, primitive instances, defparams; and the elaboration of declarations.
#include <gtest/gtest.h>

#include "elab_fixture.h"

namespace {

using namespace elab_test;

VIR_SignalDeclaration* port(VIR_ModuleDeclaration* m, size_t i) {
    auto* ports = m->get_list_of_ports();
    return ports && i < ports->size() ? vir_cast<VIR_SignalDeclaration>((*ports)[i]) : nullptr;
}

// The kinds of the module's items, as kind texts joined by blanks.
std::string item_kinds(VIR_ModuleDeclaration* m) {
    std::string s;
    for (VIR* item : *m->get_other_items()) s += std::string(s.empty() ? "" : " ") + VR_KIND_TEXT[item->get_kind()];
    return s;
}

TEST(CoreModule, PortsMergeWithTheirDeclarations) {
    Design d(
        "module m(a, b, q, y, s1, s2);\n"
        "  input a;\n"
        "  output b;\n"
        "  wire b;\n"
        "  output q;\n"
        "  reg q;\n"
        "  output y;\n"
        "  wire y = a & b;\n"
        "  output signed s1;\n"
        "  wire s1;\n"
        "  output s2;\n"
        "  tri signed s2;\n"
        "  wire k = a;\n"
        "  assign s1 = 1'b0;\n"
        "  assign s2 = 1'b0;\n"
        "endmodule\n");
    ASSERT_EQ(d.errors, 0) << d.log;
    VIR_ModuleDeclaration* m = d.module();
    const char* names[] = {"a", "b", "q", "y", "s1", "s2"};
    for (size_t i = 0; i < 6; ++i) {
        ASSERT_NE(port(m, i), nullptr) << names[i];
        EXPECT_EQ(text(port(m, i)->get_name()), names[i]);
    }
    EXPECT_EQ(port(m, 1)->get_net_type(), VR_WIRE_NET);
    EXPECT_EQ(port(m, 1)->get_port_type(), VR_OUTPUT_PORT);
    EXPECT_EQ(port(m, 2)->get_var_type(), VR_REG_VARIABLE);
    EXPECT_TRUE(port(m, 4)->get_is_signed());
    EXPECT_TRUE(port(m, 5)->get_is_signed());
    EXPECT_EQ(port(m, 5)->get_net_type(), VR_TRI_NET);
    // The driven port net became an assignment in its place; a driven net of no port stays.
    EXPECT_EQ(item_kinds(m), "ContinuousAssignment DrivingNetDeclaration ContinuousAssignment ContinuousAssignment");
    auto* assign = vir_cast<VIR_ContinuousAssignment>((*m->get_other_items())[0]);
    EXPECT_EQ(assign->get_line_number(), 8);
    EXPECT_EQ(assign->get_default_nettype(), VR_NONE_NET);
    EXPECT_EQ(text(vir_cast<VIR_IdExpression>(assign->get_lval())->get_id()), "y");
    EXPECT_EQ(vir_cast<VIR_IdExpression>(assign->get_lval())->get_declaration(), port(m, 3));
    EXPECT_EQ(assign->get_exp()->get_kind(), VR_BINARY_EXPRESSION_KIND);
    EXPECT_EQ(d.unlinked(), "");
}

struct IllegalCase {
    const char* text;
    const char* log;
    const char* kinds;  // the items left
};

class CoreModuleIllegal : public ::testing::TestWithParam<IllegalCase> {};

TEST_P(CoreModuleIllegal, ReportsAndKeepsTheItem) {
    Design d(GetParam().text);
    EXPECT_EQ(d.log, GetParam().log);
    EXPECT_EQ(item_kinds(d.module()), GetParam().kinds);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CoreModuleIllegal,
    ::testing::Values(
        // A register before the direction: reported, then the direction merges.
        IllegalCase{"module m(q);\n  reg q;\n  output q;\nendmodule\n",
                    "Error 2004 t.v 2: Illegal declaration of \"q\"!\n", "RegisterDeclaration"},
        // Two directions for one port.
        IllegalCase{"module m(a);\n  input a;\n  input a;\nendmodule\n",
                    "Error 2004 t.v 3: Illegal declaration of \"a\"!\n", "SignalDeclaration"},
        // A net with no direction declaration at all.
        IllegalCase{"module m(a);\n  wire a;\nendmodule\n", "Error 2004 t.v 2: Illegal declaration of \"a\"!\n",
                    "NetDeclaration"}));

TEST(CoreModule, PortsWithoutAPlainNameOrDirectionStayBare) {
    Design d("module m(b[1], c);\n  wire [3:0] b;\nendmodule\n");
    // The bare port's own name is elaborated in the module, where nothing declares c.
    EXPECT_EQ(d.log, "Error 2001 t.v 1: Identifier : c reference is not found!\n");
    auto* ports = d.module()->get_list_of_ports();
    EXPECT_EQ((*ports)[0]->get_kind(), VR_PORT_DECLARATION_KIND);
    EXPECT_EQ((*ports)[1]->get_kind(), VR_PORT_DECLARATION_KIND);
    EXPECT_EQ(item_kinds(d.module()), "NetDeclaration");
}

TEST(CoreModule, ItemListsFlattenAndParametersMove) {
    Design d(
        "module m #(parameter A = 1) ();\n"
        "  wire x, y;\n"
        "  parameter B = 2, C = 3;\n"
        "  localparam L = 4;\n"
        "endmodule\n");
    ASSERT_EQ(d.errors, 0) << d.log;
    VIR_ModuleDeclaration* m = d.module();
    EXPECT_EQ(item_kinds(m), "NetDeclaration NetDeclaration ParameterDeclaration");
    std::string params;
    for (VIR_Declaration* p : *m->get_list_of_parameters()) params += text(p->get_name());
    EXPECT_EQ(params, "ABC");
    EXPECT_EQ(text(vir_cast<VIR_Declaration>((*m->get_other_items())[2])->get_name()), "L");
    // Moved parameters are linked to the module like the header's.
    for (VIR_Declaration* p : *m->get_list_of_parameters()) EXPECT_EQ(p->get_module_ptr(), static_cast<VIRCodeGen_Block*>(m));
    // A second prune changes nothing.
    VIR* list = m->get_other_items();
    m->prune();
    EXPECT_EQ(m->get_other_items(), list);
    EXPECT_EQ(m->get_prune_state(), 2);
}

TEST(CoreModule, PrimitiveInstancesReplaceModuleInstances) {
    Design d(
        "primitive p(o, a, b);\n"
        "  output o; input a, b;\n"
        "  table 0 0 : 0; 1 ? : 1; endtable\n"
        "endprimitive\n"
        "module sub(x); input x; endmodule\n"
        "module m;\n"
        "  wire o, i1, i2;\n"
        "  p u1(o, i1, i2);\n"
        "  sub u2(o);\n"
        "endmodule\n");
    ASSERT_EQ(d.errors, 0) << d.log;
    VIR_ModuleDeclaration* m = d.module("m");
    EXPECT_EQ(item_kinds(m), "NetDeclaration NetDeclaration NetDeclaration UDPInstantiation ModuleInstantiation");
    auto* u1 = vir_cast<VIR_UDPInstantiation>((*m->get_other_items())[3]);
    EXPECT_EQ(u1->get_line_number(), 8);
    EXPECT_EQ(text(u1->get_label()), "u1");
    EXPECT_EQ(text(u1->get_name()), "p");
    EXPECT_EQ(u1->get_instantiated_udp(), vir_cast<VIR_UDPDeclaration>((*d.root()->get_description_list())[0]));
    EXPECT_EQ(text(vir_cast<VIR_IdExpression>(u1->get_output_port_connection())->get_id()), "o");
    ASSERT_EQ(u1->get_input_port_connections()->size(), 2u);
    EXPECT_EQ(text(vir_cast<VIR_IdExpression>((*u1->get_input_port_connections())[1])->get_id()), "i2");
    EXPECT_EQ(d.unlinked(), "");
}

TEST(CoreModule, DefparamsGoToTheFirstInstanceOfTheirLabel) {
    Design d(
        "module sub; parameter W = 1; endmodule\n"
        "module m;\n"
        "  sub u1();\n"
        "  sub u1();\n"
        "  defparam u1.W = 5;\n"
        "  defparam u9.W = 6;\n"
        "endmodule\n");
    VIR_ModuleDeclaration* m = d.module("m");
    auto* first_u1 = vir_cast<VIR_ModuleInstantiation>((*m->get_other_items())[0]);
    auto* second_u1 = vir_cast<VIR_ModuleInstantiation>((*m->get_other_items())[1]);
    ASSERT_TRUE(first_u1 && second_u1);
    ASSERT_NE(first_u1->get_parameter_names(), nullptr);
    ASSERT_EQ(first_u1->get_parameter_names()->size(), 1u);
    VIR_PortDeclaration* entry = (*first_u1->get_parameter_names())[0];
    EXPECT_EQ(text(entry->get_name()), "W");
    auto* dp = vir_cast<VIR_DefParam>((*m->get_other_items())[2]);
    EXPECT_EQ(entry->get_port_exp(), dp->get_exp());
    EXPECT_TRUE(second_u1->get_parameter_names() == nullptr || second_u1->get_parameter_names()->size() == 0);
    // The entry shares the parameter's own name node, which stays linked to its module.
    auto* w = decl<VIR_ParameterDeclaration>(d.module("sub"), "W");
    EXPECT_EQ(entry->get_name(), w->get_name());
    EXPECT_EQ(w->get_name()->get_module_ptr(), static_cast<VIRCodeGen_Block*>(d.module("sub")));
    // The target of the unmatched defparam names no instance at all.
    EXPECT_EQ(d.log, "Error 2001 t.v 6: Identifier : u9 reference is not found!\n");
}

TEST(CoreModule, DeclarationsElaborateTheirExpressions) {
    Design d(
        "module m;\n"
        "  parameter W = 8;\n"
        "  wire [W-1:0] n;\n"
        "  reg [7:0] mem [0:W];\n"
        "  reg r = W;\n"
        "  wire (strong0, weak1) dn = n[0];\n"
        "  task t;\n"
        "    parameter T = 2;\n"
        "    begin end\n"
        "  endtask\n"
        "endmodule\n");
    ASSERT_EQ(d.errors, 0) << d.log;
    VIR_ModuleDeclaration* m = d.module();
    VIRCodeGen_Block* ms = m;
    auto* w = decl<VIR_ParameterDeclaration>(m, "W");
    auto* n = decl<VIR_NetDeclaration>(m, "n");
    auto* bound = vir_cast<VIR_BinaryExpression>(n->get_msb());
    ASSERT_NE(bound, nullptr);
    auto* wref = vir_cast<VIR_IdExpression>(bound->get_left());
    EXPECT_EQ(wref->get_declaration(), w);
    EXPECT_EQ(wref->get_module_ptr(), ms);
    EXPECT_TRUE(bound->get_is_const());
    // Array dimensions and the initial value of a register are bound in its scope.
    EXPECT_EQ(ref(decl<VIR_RegisterDeclaration>(m, "mem"), "W")->get_declaration(), w);
    EXPECT_EQ(ref(decl<VIR_RegisterDeclaration>(m, "r"), "W")->get_declaration(), w);
    auto* dn = decl<VIR_DrivingNetDeclaration>(m, "dn");
    ASSERT_NE(dn->get_drvst(), nullptr);
    EXPECT_EQ(dn->get_drvst()->get_prune_state(), 2);
    // A parameter of a task lies in the task and belongs to the module.
    auto* t = decl<VIR_TaskDeclaration>(m, "t");
    auto* tp = decl<VIR_ParameterDeclaration>(t, "T");
    EXPECT_EQ(tp->get_parent_block(), static_cast<VIRCodeGen_Block*>(t));
    EXPECT_EQ(tp->get_module_ptr(), ms);
    EXPECT_EQ(d.unlinked(), "");
}

// A starting value stays with its name: a register's merged into its port goes with it, and
// a value that reads its own name is elaborated once.
TEST(CoreModule, StartingValuesOfPortsAndRegisters) {
    Design d(
        "module m(q, w, o);\n"
        "  parameter W = 3;\n"
        "  output [3:0] q;\n"
        "  output w;\n"
        "  output reg [3:0] o = W;\n"
        "  reg [3:0] q = W + 1;\n"
        "  reg w;\n"
        "  reg [3:0] c = c + 1;\n"
        "endmodule\n");
    ASSERT_EQ(d.errors, 0) << d.log;
    VIR_ModuleDeclaration* m = d.module();
    auto* w = decl<VIR_ParameterDeclaration>(m, "W");
    const struct {
        size_t port;
        bool has_value;
    } ports[] = {{0, true}, {1, false}, {2, true}};
    for (const auto& p : ports) {
        VIR_SignalDeclaration* s = port(m, p.port);
        ASSERT_NE(s, nullptr) << p.port;
        EXPECT_EQ(s->get_var_type(), VR_REG_VARIABLE) << p.port;
        auto* name = vir_cast<VIR_RegisterIdentifier>(s->get_name());
        EXPECT_EQ(name && name->get_exp(), p.has_value) << p.port;
        if (p.has_value) EXPECT_EQ(ref(s, "W")->get_declaration(), w) << p.port;
    }
    EXPECT_EQ(item_kinds(m), "RegisterDeclaration");
    // A reference in a value that reads its own name keeps its identifier, so that the name
    // and its value do not hold each other (the sanitizer build finds such a leak).
    auto* c = decl<VIR_RegisterDeclaration>(m, "c");
    EXPECT_EQ(c->get_name()->get_prune_state(), 2);
    EXPECT_EQ(ref(c, "c")->get_declaration(), c);
    EXPECT_NE(ref(c, "c")->get_id(), c->get_name());
    EXPECT_EQ(d.unlinked(), "");
}

TEST(CoreModule, DeclarationWithoutNameIsStillElaborated) {
    auto* m = VIR_ModuleDeclaration::get();
    auto* items = new VIR_List<VIR>();
    auto* net = VIR_NetDeclaration::get();
    items->append_element_list(net);
    m->set_other_items(items);
    m->prune();
    EXPECT_EQ(net->get_prune_state(), 2);
    EXPECT_EQ(net->get_module_ptr(), static_cast<VIRCodeGen_Block*>(m));
    EXPECT_NE(m->get_list_of_parameters(), nullptr);
    VIRBase::release(m);
}

}  // namespace
