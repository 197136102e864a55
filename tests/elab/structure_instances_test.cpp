// Instances and implicit nets: the implicit-net rule of gates, module instances and
// continuous assignments; binding of module and primitive instances; parameter values and
// overrides; the terminals of gates and switches.
#include <gtest/gtest.h>

#include "elab_fixture.h"

namespace {

using namespace elab_test;

// The module's items as "Kind" or "Kind:name" tokens joined by blanks.
std::string items_of(VIR_ModuleDeclaration* m) {
    // An item that is not a VIR_Declaration adds its kind alone, so a gate instantiation appears
    // without a name. The kinds follow list order, which lets one string comparison check both
    // what was made and where it was put.
    std::string s;
    for (VIR* item : *m->get_other_items()) {
        s += s.empty() ? "" : " ";
        s += VR_KIND_TEXT[item->get_kind()];
        if (auto* d = vir_cast<VIR_Declaration>(item)) s += ":" + text(d->get_name());
    }
    return s;
}

// The names of the implicit nets at the front of the module's items, in item order.
std::string implicit_nets(VIR_ModuleDeclaration* m) {
    // The scan relies on new nets being put in front of everything the source wrote.
    std::string s;
    for (VIR* item : *m->get_other_items()) {
        auto* net = vir_cast<VIR_NetDeclaration>(item);
        // The loop ends at the first item that fails the test instead of skipping it, so a net
        // further down the list is not reported. For "assign w = v;" the list starts with the net
        // w, and the assignment after it ends the run, giving "w".
        if (!net || !vir_cast<VIR_RegisterIdentifier>(net->get_name()) || net->get_line_number() == 0) break;
        s += (s.empty() ? "" : " ") + text(net->get_name());
    }
    return s;
}

TEST(StructureImplicitNets, GateTerminalsBecomeWiresAtTheGatesLine) {
    Design d(
        "module m;\n"
        "  wire w;\n"
        "  and g1(o, a, b);\n"
        "endmodule\n");
    // Stops the test when elaboration reported errors, because the code below uses the items
    // without null checks.
    ASSERT_EQ(d.errors, 0) << d.log;
    VIR_ModuleDeclaration* m = d.module();
    // The last one made comes first.
    EXPECT_EQ(items_of(m), "NetDeclaration:b NetDeclaration:a NetDeclaration:o NetDeclaration:w NInputGateInstantiation");
    // Indexes 0 to 2 are b, a and o, in the order just compared. The cast result is used
    // unchecked, so this loop depends on that order being right.
    for (int i = 0; i < 3; ++i) {
        auto* net = vir_cast<VIR_NetDeclaration>((*m->get_other_items())[i]);
        EXPECT_EQ(net->get_line_number(), 3);
        EXPECT_STREQ(net->get_file_name(), "t.v");
        EXPECT_EQ(net->get_name()->get_line_number(), 3);
        EXPECT_EQ(net->get_net_type(), VR_WIRE_NET);
        EXPECT_EQ(net->get_msb(), nullptr);
        EXPECT_EQ(net->get_lsb(), nullptr);
        // The net must name the module as its block and as its module, and its name node needs the
        // module link too.
        EXPECT_EQ(net->get_parent_block(), scope_of(m));
        EXPECT_EQ(net->get_module_ptr(), scope_of(m));
        EXPECT_EQ(net->get_name()->get_module_ptr(), scope_of(m));
        EXPECT_EQ(net->get_prune_state(), 2);
    }
    auto* gate = first<VIR_NInputGateInstantiation>(m);
    EXPECT_EQ(gate->get_module_ptr(), scope_of(m));
    auto* out = vir_cast<VIR_IdExpression>(gate->get_output());
    // Index 2 is o: the nets were made in the order o, a, b, each going to the front, so the first
    // one made ends up third.
    EXPECT_EQ(out->get_declaration(), (*m->get_other_items())[2]);
    // This compares pointers, not spellings: after the lookup the expression holds the very name
    // object of the declaration.
    EXPECT_EQ(out->get_id(), decl(m, "o")->get_name());
    EXPECT_EQ(d.unlinked(), "");
}

// One row of the table below: a source text, the nets it must produce, and the complete log
// expected from elaborating it.
struct NetCase {
    const char* name;
    const char* text;  // the module body (from line 2)
    const char* nets;  // the implicit nets, front first
    const char* log;
};

class StructureNetRule : public ::testing::TestWithParam<NetCase> {};

TEST_P(StructureNetRule, MakesTheNetsItShould) {
    // The module sub goes after the case text, so line numbers in the expected log count from the
    // first line of that text. It also means that m instantiates a module which is declared only
    // later, and that a case must not declare its own sub.
    Design d(std::string(GetParam().text) + "module sub(x, y);\n  input x;\n  output y;\nendmodule\n");
    // Only parse errors stop the test here. Elaboration errors are expected in many cases and are
    // compared further down.
    ASSERT_EQ(d.parse_errors, 0) << d.parse_log;
    VIR_ModuleDeclaration* m = d.module("m");
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(implicit_nets(m), GetParam().nets);
    // The whole log is compared, so a message that is additional, repeated or in a different order
    // fails the case.
    EXPECT_EQ(d.log, GetParam().log);
}

// Nets are listed last made first: "sub u1(p, q)" gives "q p". In EarlierReadsAreReportedOnce the
// first assign makes q but only reads n, which is reported; the gate then makes n, a and b, and
// the last assign makes r while zz is reported, so the list reads "r b a n q". The later net for n
// does not take back the earlier message. Message order follows the lookups and not always the
// text: for the tranif1 switch, e4 is reported before a4 and b4.
const NetCase net_cases[] = {
    {"NettypeNoneMakesNoNets",
     "`default_nettype none\nmodule m;\n  sub u1(p, q);\nendmodule\n`default_nettype wire\n", "",
     "Error 2001 t.v 3: Identifier : p reference is not found!\n"
     "Error 2001 t.v 3: Identifier : q reference is not found!\n"},
    {"NettypeTriStillMakesWires", "`default_nettype tri\nmodule m;\n  sub u1(p, q);\nendmodule\n", "q p", ""},
    {"OneNetForAUseOfTheSameName", "module m;\n  buf b1(x, a);\n  buf b2(y, x);\nendmodule\n", "y a x", ""},
    {"SelectsAndConcatenationsMakeNone", "module m;\n  and g(o[0], {a, b}, c);\nendmodule\n", "c",
     "Error 2001 t.v 2: Identifier : o reference is not found!\n"
     "Error 2001 t.v 2: Identifier : a reference is not found!\n"
     "Error 2001 t.v 2: Identifier : b reference is not found!\n"},
    {"AssignTargetSelectMakesNone", "module m;\n  assign w[0] = 1'b1;\nendmodule\n", "",
     "Error 2001 t.v 2: Identifier : w reference is not found!\n"},
    {"AssignTargetBecomesAWire", "module m;\n  assign w = v;\nendmodule\n", "w",
     "Error 2001 t.v 2: Identifier : v reference is not found!\n"},
    {"InstanceAndBlockNamesAreFound",
     "module m;\n  sub u1(p, q);\n  always begin : blk\n  end\n  and g(u1, blk, r);\nendmodule\n", "r q p", ""},
    {"NamedConnectionsMakeNetsButPortNamesAreNotLookedUp",
     "module m;\n  sub u1(.x(p), .y(x));\nendmodule\n", "x p", ""},
    {"EmptyConnectionsShareOneWire", "module m;\n  sub u1(.x(), .y());\n  sub u2(, o);\nendmodule\n",
     "o LUMO_NOT_CONNECTED", ""},
    {"EmptyConnectionsUnderNoneStaySilent",
     "`default_nettype none\nmodule m;\n  sub u1(.x(), .y());\nendmodule\n`default_nettype wire\n", "", ""},
    {"SwitchesMakeNone",
     "module m;\n  cmos c1(o1, i1, n1, p1);\n  nmos n2(o2, i2, e2);\n  tran t3(a3, b3);\n  tranif1 t4(a4, b4, e4);\n"
     "  pullup p5(o5);\nendmodule\n",
     "",
     "Error 2001 t.v 2: Identifier : o1 reference is not found!\n"
     "Error 2001 t.v 2: Identifier : i1 reference is not found!\n"
     "Error 2001 t.v 2: Identifier : n1 reference is not found!\n"
     "Error 2001 t.v 2: Identifier : p1 reference is not found!\n"
     "Error 2001 t.v 3: Identifier : o2 reference is not found!\n"
     "Error 2001 t.v 3: Identifier : i2 reference is not found!\n"
     "Error 2001 t.v 3: Identifier : e2 reference is not found!\n"
     "Error 2001 t.v 4: Identifier : a3 reference is not found!\n"
     "Error 2001 t.v 4: Identifier : b3 reference is not found!\n"
     "Error 2001 t.v 5: Identifier : e4 reference is not found!\n"
     "Error 2001 t.v 5: Identifier : a4 reference is not found!\n"
     "Error 2001 t.v 5: Identifier : b4 reference is not found!\n"
     "Error 2001 t.v 6: Identifier : o5 reference is not found!\n"},
    {"AllLogicGateShapesMakeNets", "module m;\n  bufif1 b1(o1, i1, e1);\n  not n2(o2, o3, i2);\nendmodule\n",
     "i2 o3 o2 e1 i1 o1", ""},
    {"PrimitiveInstancesMakeNone",
     "primitive p(q, a);\n  output q;\n  input a;\n  table 0 : 1; endtable\nendprimitive\n"
     "module m;\n  p u1(o, i);\nendmodule\n",
     "",
     "Error 2001 t.v 7: Identifier : o reference is not found!\n"
     "Error 2001 t.v 7: Identifier : i reference is not found!\n"},
    {"EarlierReadsAreReportedOnce",
     "module m;\n  assign q = n;\n  and g(n, a, b);\n  assign r = zz;\nendmodule\n", "r b a n q",
     "Error 2001 t.v 2: Identifier : n reference is not found!\n"
     "Error 2001 t.v 4: Identifier : zz reference is not found!\n"},
    {"InstanceInAGenerateBlockDeclaresInTheModule",
     "module m;\n  generate\n    begin : g\n      sub u1(p, q);\n    end\n  endgenerate\nendmodule\n", "q p", ""},
};

// The name field becomes part of the test's name, so googletest needs it to be unique within the
// table and free of blanks and punctuation.
INSTANTIATE_TEST_SUITE_P(Cases, StructureNetRule, ::testing::ValuesIn(net_cases),
                         [](const auto& info) { return std::string(info.param.name); });

// p is written only inside the generate block, yet its net must belong to the module m itself.
TEST(StructureImplicitNets, GenerateInstanceNetIsAModuleNet) {
    Design d(
        "module m;\n"
        "  generate\n"
        "    begin : g\n"
        "      sub u1(p);\n"
        "    end\n"
        "  endgenerate\n"
        "endmodule\n"
        "module sub(x);\n  input x;\nendmodule\n");
    ASSERT_EQ(d.errors, 0) << d.log;
    VIR_ModuleDeclaration* m = d.module("m");
    // The new net is item 0 because it is put in front of the generate item that caused it.
    auto* net = vir_cast<VIR_NetDeclaration>((*m->get_other_items())[0]);
    ASSERT_NE(net, nullptr);
    EXPECT_EQ(net->get_line_number(), 4);
    EXPECT_EQ(net->get_parent_block(), scope_of(m));
    EXPECT_EQ(net->get_module_ptr(), scope_of(m));
    // The instance itself lies in the generate scope: no module link.
    auto* inst = first<VIR_ModuleInstantiation>(m);
    EXPECT_EQ(inst->get_module_ptr(), nullptr);
    // The connection inside the generate block must resolve outward to the net that was placed at
    // module level.
    EXPECT_EQ(ref(m, "p")->get_declaration(), net);
}

// ---- binding --------------------------------------------------------------------------------

TEST(StructureBinding, ModuleInstanceBindsAndSharesTheModulesName) {
    Design d(
        "module m;\n"
        "  wire a, b;\n"
        "  sub u1(a, b);\n"
        "endmodule\n"
        "module sub(x, y);\n  input x;\n  output y;\nendmodule\n");
    // Everything in this source is declared, so no error is expected even though sub comes after
    // the module that uses it.
    ASSERT_EQ(d.errors, 0) << d.log;
    VIR_ModuleDeclaration* sub = d.module("sub");
    auto* inst = first<VIR_ModuleInstantiation>(d.module("m"));
    EXPECT_EQ(inst->get_instantiated_module(), sub);
    // The instance must hold the module's own name object, not an equal copy. The reference count
    // of 2 below matches its two holders, the module and its single instance.
    EXPECT_EQ(inst->get_name(), sub->get_name());
    EXPECT_EQ(sub->get_name()->get_reference_count(), 2);
    EXPECT_EQ(inst->get_module_ptr(), scope_of(d.module("m")));
    // Module elaboration's search for primitives counts one use, the binding another.
    EXPECT_EQ(sub->get_use_count(), 2);
    EXPECT_EQ(d.unlinked(), "");
}

// Within m the name sub means two things: the connection must find the wire, while the instance's
// module name must still lead to the module. An empty log shows that neither lookup failed.
TEST(StructureBinding, ANetNamedLikeTheModuleLeavesTheInstanceItsModule) {
    Design d(
        "module m;\n"
        "  wire sub;\n"
        "  sub u1(sub);\n"
        "endmodule\n"
        "module sub(x);\n  input x;\nendmodule\n");
    EXPECT_EQ(d.log, "");
    auto* inst = first<VIR_ModuleInstantiation>(d.module("m"));
    EXPECT_EQ(inst->get_instantiated_module(), d.module("sub"));
}

TEST(StructureBinding, RecursiveInstantiationIsAnError) {
    Design d(
        "module self(input x);\n  self u(x);\nendmodule\n"
        "module ping(input x);\n  pong u(x);\nendmodule\n"
        "module pong(input x);\n  ping u(x);\nendmodule\n"
        "module top;\n  wire x;\n  ping p(x);\n  pong q(x);\nendmodule\n");
    EXPECT_EQ(d.log,
              "Error 2010 t.v 2: Recursive Instantiation not allowed!\n"
              "Error 2010 t.v 8: Recursive Instantiation not allowed!\n");
}

// An unknown module name is no error at this stage. Code that follows an instance to its module
// must therefore be ready for a null pointer.
TEST(StructureBinding, UnknownModuleStaysUnboundWithoutMessage) {
    Design d("module m;\n  wire a;\n  nosuch u1(a);\nendmodule\n");
    EXPECT_EQ(d.log, "");
    EXPECT_EQ(first<VIR_ModuleInstantiation>(d.module())->get_instantiated_module(), nullptr);
}

// m has a wire named x besides the port x of sub. If the port name in ".x(a)" were looked up in m
// by mistake, the use count of that wire would no longer be 0.
TEST(StructureBinding, ParameterValuesResolveInTheInstantiatingModule) {
    Design d(
        "module m;\n"
        "  parameter P = 3;\n"
        "  wire a, x;\n"
        "  sub #(P + 1) u1(a);\n"
        "  sub #(.W(P)) u2(.x(a));\n"
        "endmodule\n"
        "module sub(x);\n  parameter W = 1;\n  input x;\nendmodule\n");
    ASSERT_EQ(d.errors, 0) << d.log;
    VIR_ModuleDeclaration* m = d.module("m");
    auto* p = decl<VIR_ParameterDeclaration>(m, "P");
    EXPECT_EQ(ref(m, "P", 4)->get_declaration(), p);
    EXPECT_EQ(ref(m, "P", 5)->get_declaration(), p);
    EXPECT_TRUE(ref(m, "P", 5)->is_parameter);
    auto* u2 = first<VIR_ModuleInstantiation>(m, 5);
    auto* named = (*u2->get_parameter_names())[0];
    EXPECT_EQ(text(named->get_name()), "W");
    // The node that carries the name W gets no parent block, while the expression inside it does.
    // W belongs to sub, but the value P has to be resolved in m.
    EXPECT_EQ(named->get_parent_block(), nullptr);
    EXPECT_EQ(named->get_port_exp()->get_parent_block(), scope_of(m));
    // The port name of a named connection is not looked up: it names a port of sub.
    EXPECT_EQ(decl(m, "x")->get_use_count(), 0);
    // Each connection of a: the implicit-net search and the name's own lookup.
    EXPECT_EQ(decl(m, "a")->get_use_count(), 4);
    EXPECT_EQ(d.unlinked(), "");
}

// The defparams are appended to the instance's list of named values in source order, after the
// values written in "#(...)".
TEST(StructureBinding, DefparamsFollowTheNamedValues) {
    Design d(
        "module m;\n"
        "  parameter P = 7;\n"
        "  wire a;\n"
        "  sub #(.W(2)) u1(a);\n"
        "  defparam u1.W = 4;\n"
        "  defparam u1.D = P;\n"
        "endmodule\n"
        "module sub(x);\n  parameter W = 1;\n  parameter D = 0;\n  input x;\nendmodule\n");
    ASSERT_EQ(d.errors, 0) << d.log;
    VIR_ModuleDeclaration* m = d.module("m");
    auto* u1 = first<VIR_ModuleInstantiation>(m);
    auto* names = u1->get_parameter_names();
    ASSERT_NE(names, nullptr);
    // One named value and two defparams make 3 entries. W occurs twice, since an override is added
    // beside the earlier value and does not replace it, so a reader of the list meets 2 before 4.
    ASSERT_EQ(names->size(), 3u);
    EXPECT_EQ(text((*names)[0]->get_name()), "W");
    EXPECT_EQ(text((*names)[1]->get_name()), "W");
    EXPECT_EQ(text((*names)[2]->get_name()), "D");
    // The override shares the defparam's value, which keeps its resolution and links.
    auto* dp = first<VIR_DefParam>(m, 6);
    auto* value = vir_cast<VIR_IdExpression>((*names)[2]->get_port_exp());
    // Both sides are the same node, reachable from the defparam and from the instance. A change
    // made through one is seen through the other.
    EXPECT_EQ(value, dp->get_exp());
    EXPECT_EQ(value->get_declaration(), decl<VIR_ParameterDeclaration>(m, "P"));
    // D is a parameter of sub, but its new value P is written in m, so the scope and the module
    // link must stay those of m.
    EXPECT_EQ(value->get_parent_block(), scope_of(m));
    EXPECT_EQ(value->get_module_ptr(), scope_of(m));
    // The parameter's own name node in sub keeps its module link.
    auto* d_param = decl<VIR_ParameterDeclaration>(d.module("sub"), "D");
    EXPECT_EQ(d_param->get_name()->get_module_ptr(), scope_of(d.module("sub")));
}

// The connection of u1 refers to a port of u1, so resolving it leads back to the instance whose
// connections are being worked on. The test passes only if that loop is cut and the name is still
// resolved.
TEST(StructureBinding, ConnectionThroughTheInstanceItselfTerminates) {
    Design d(
        "module m;\n"
        "  wire w;\n"
        "  sub u1(.x(u1.y), .y(w));\n"
        "endmodule\n"
        "module sub(x, y);\n  input x;\n  output y;\nendmodule\n");
    EXPECT_EQ(d.log, "");
    auto* r = ref(d.module("m"), "u1");
    ASSERT_NE(r, nullptr);
    // The ports of sub are listed as (x, y), so element 1 is y, the port that "u1.y" must end at.
    EXPECT_EQ(r->get_target(), d.module("sub")->get_list_of_ports()->get_elements()[1]);
}

TEST(StructureBinding, PrimitiveInstanceBindsThePrimitive) {
    Design d(
        "primitive p(q, a, b);\n"
        "  output q;\n"
        "  input a, b;\n"
        "  table 0 0 : 0; endtable\n"
        "endprimitive\n"
        "module m;\n"
        "  wire o, x, y;\n"
        "  p u1(o, x, y);\n"
        "  p #1 u2(o, x, y);\n"
        "endmodule\n");
    ASSERT_EQ(d.errors, 0) << d.log;
    // p is the first unit in the source, hence element 0 of the description list.
    auto* udp = vir_cast<VIR_UDPDeclaration>((*d.root()->get_description_list())[0]);
    VIR_ModuleDeclaration* m = d.module("m");
    for (int line : {8, 9}) {
        auto* inst = first<VIR_UDPInstantiation>(m, line);
        ASSERT_NE(inst, nullptr) << line;
        EXPECT_EQ(inst->get_instantiated_udp(), udp);
        EXPECT_EQ(inst->get_name(), udp->get_name());
        EXPECT_EQ(inst->get_module_ptr(), scope_of(m));
        // The first ordered connection is the output, so it must resolve to o.
        EXPECT_EQ(vir_cast<VIR_IdExpression>(inst->get_output_port_connection())->get_declaration(), decl(m, "o"));
    }
    EXPECT_EQ(first<VIR_UDPInstantiation>(m, 9)->get_delay()->get_parent_block(), scope_of(m));
    EXPECT_EQ(d.unlinked(), "");
}

TEST(StructureBinding, PrimitiveWithoutOrderedConnectionsIsReported) {
    Design d(
        "primitive p(q, a);\n"
        "  output q;\n"
        "  input a;\n"
        "  table 0 : 1; endtable\n"
        "endprimitive\n"
        "module m;\n"
        "  wire o, x;\n"
        "  p u1(.q(o), .a(x));\n"
        "endmodule\n");
    EXPECT_EQ(d.log, "Error 2009 t.v 8: Number of port connections is not matched!\n");
    // not turned into a primitive instance without an output
    VIR_ModuleDeclaration* m = d.module("m");
    // The instance keeps its module instance kind, and its module pointer stays null because p is
    // not a module.
    EXPECT_EQ(first<VIR_UDPInstantiation>(m), nullptr);
    auto* inst = first<VIR_ModuleInstantiation>(m);
    ASSERT_NE(inst, nullptr);
    EXPECT_EQ(inst->get_instantiated_module(), nullptr);
}

TEST(StructureBinding, DottedNameReachesAPrimitiveInstanceWrittenLater) {
    Design d(
        "primitive p(q, a);\n"
        "  output q;\n"
        "  input a;\n"
        "  table 0 : 1; endtable\n"
        "endprimitive\n"
        "module m;\n"
        "  wire o, x, y;\n"
        "  assign y = u1.q;\n"
        "  p u1(o, x);\n"
        "endmodule\n");
    EXPECT_EQ(d.log, "");
    EXPECT_EQ(d.unlinked(), "");
}

// a and b are declared, so each of the 3000 gates adds exactly one net, its output. The net of
// gate i then stands at index 2999 - i, and the declared nets follow at 3000 and 3001 in their
// written order.
TEST(StructureBinding, ManyImplicitNetsJoinTheFrontInOrder) {
    std::string src = "module m;\n  wire a, b;\n";
    for (int i = 0; i < 3000; ++i) src += "  and g" + std::to_string(i) + "(o" + std::to_string(i) + ", a, b);\n";
    src += "endmodule\n";
    Design d(src);
    EXPECT_EQ(d.log, "");
    VIR_List<VIR>* items = d.module("m")->get_other_items();
    ASSERT_NE(items, nullptr);
    // each new net goes in front of the earlier ones: the last made stands first
    auto name_at = [&](std::size_t i) {
        auto* net = vir_cast<VIR_NetDeclaration>((*items)[i]);
        // A wrong item yields a readable text in the failure message instead of a null
        // dereference.
        return net ? text(net->get_name()) : std::string("<not a net>");
    };
    EXPECT_EQ(name_at(0), "o2999");
    EXPECT_EQ(name_at(2999), "o0");
    EXPECT_EQ(name_at(3000), "a");
    EXPECT_EQ(name_at(3001), "b");
    EXPECT_EQ(d.unlinked(), "");
}

// The same kind of instance placed directly in a module is turned into a primitive instance.
// Inside a generate block it keeps its module kind, stays unbound and gives no message, so code
// that walks instances must expect this form as well.
TEST(StructureBinding, PrimitiveNameInAGenerateBlockStaysAModuleInstance) {
    Design d(
        "primitive p(q, a);\n"
        "  output q;\n"
        "  input a;\n"
        "  table 0 : 1; endtable\n"
        "endprimitive\n"
        "module m;\n"
        "  wire o, x;\n"
        "  generate\n"
        "    begin : g\n"
        "      p u1(o, x);\n"
        "    end\n"
        "  endgenerate\n"
        "endmodule\n");
    EXPECT_EQ(d.log, "");
    auto* inst = first<VIR_ModuleInstantiation>(d.module("m"));
    ASSERT_NE(inst, nullptr);
    EXPECT_EQ(inst->get_instantiated_module(), nullptr);
}

// ---- gates and switches ----------------------------------------------------------------------

TEST(StructureGates, TerminalsStrengthsAndDelaysTakeTheirScopes) {
    // Each terminal, delay and index here is declared, so no implicit net comes into play and only
    // the links are tested.
    Design d(
        "module m;\n"
        "  parameter D = 2;\n"
        "  wire [1:0] v;\n"
        "  wire a, e, o;\n"
        "  and (strong0, weak1) #(D) (o, a, v[0]);\n"
        "  bufif0 #(1, D) b1(v[1], a, e);\n"
        "  pullup (strong1) p1(o);\n"
        "  nmos #(D) n1(o, a, e);\n"
        "endmodule\n");
    ASSERT_EQ(d.errors, 0) << d.log;
    VIR_ModuleDeclaration* m = d.module();
    auto* gate = first<VIR_NInputGateInstantiation>(m);
    EXPECT_EQ(gate->get_label(), nullptr);
    EXPECT_EQ(gate->get_drvst()->get_prune_state(), 2);
    EXPECT_EQ(gate->get_delay()->get_parent_block(), scope_of(m));
    EXPECT_EQ(ref(m, "D", 5)->get_declaration(), decl(m, "D"));
    auto* enable = first<VIR_EnableGateInstantiation>(m);
    // The output v[1] is an indexed name. Its index is a separate expression and needs a parent
    // block of its own, which is easily missed when only the outer node is visited.
    auto* sel = vir_cast<VIR_IdIndexed>(enable->get_output());
    EXPECT_EQ(sel->get_indx()->get_parent_block(), scope_of(m));
    auto* pull = first<VIR_PullGateInstantiation>(m);
    EXPECT_EQ(pull->get_drvst()->get_prune_state(), 2);
    EXPECT_EQ(pull->get_module_ptr(), scope_of(m));
    EXPECT_EQ(first<VIR_MOSSwitchInstantiation>(m)->get_module_ptr(), scope_of(m));
    EXPECT_EQ(d.unlinked(), "");
}

}  // namespace
