/*
 * Parses whole source texts and checks the declaration nodes and parser state they leave behind:
 * module headers, ports, parameters, directives, and configs and libraries at top level. A
 * declaration statement in a module body becomes one item holding a list, which p.item and element
 * take apart, while p.units holds the top-level elements in source order. Settings made by
 * directives are read from p.parser() after the parse. Many tests assert that there were no errors
 * first, because the node checks that follow rely on a complete tree.
 */
#include <gtest/gtest.h>

#include <string>

#include "frame_parse.h"

namespace {

using frame_test::Parsed;
using frame_test::render;

// Element i of a node that is a list of declarations.
template <class T>
T* element(VIR* list, size_t i) {
    // A missing node, another kind of node or an index past the end all give null, so callers
    // assert on the result before they use it.
    if (!list || list->get_kind() != VR_LIST_KIND || i >= list->list_size()) return nullptr;
    return vir_cast<T>(list->list_at(i));
}

// A null declaration and a declaration without a name both read "<null>"; a test that must tell
// them apart checks the pointer first.
std::string name_of(VIR_Declaration* d) { return d ? frame_test::name_of(d->get_name()) : "<null>"; }

TEST(FrameModules, EmptyModule) {
    Parsed p("module m; endmodule");
    VIR_ModuleDeclaration* m = p.module();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(name_of(m), "m");
    EXPECT_FALSE(m->get_is_macro());
    ASSERT_NE(m->get_list_of_parameters(), nullptr);
    EXPECT_EQ(m->get_list_of_parameters()->size(), 0u);
    // Absent ports are a null pointer, while absent parameters and items are empty lists. Empty
    // parentheses, as in `m()` below, give null as well, so code walking the ports needs a null
    // check.
    EXPECT_EQ(m->get_list_of_ports(), nullptr);
    ASSERT_NE(m->get_other_items(), nullptr);
    EXPECT_EQ(m->get_other_items()->size(), 0u);
    // A module carries the line current when its end was read.
    Parsed q("macromodule m();\n\nendmodule");
    ASSERT_NE(q.module(), nullptr);
    EXPECT_TRUE(q.module()->get_is_macro());
    EXPECT_EQ(q.module()->get_list_of_ports(), nullptr);
    EXPECT_EQ(q.module()->get_line_number(), 3);
    EXPECT_STREQ(q.module()->get_file_name(), "t.v");
}

TEST(FrameModules, PlainAndNamedPorts) {
    Parsed p("module m(a, b[1], .x(c), .y()); endmodule");
    ASSERT_EQ(p.errors, 0) << p.log;
    VIR_List<VIR_Declaration>* ports = p.module()->get_list_of_ports();
    ASSERT_NE(ports, nullptr);
    ASSERT_EQ(ports->size(), 4u);
    // A plain port such as `b[1]` has only an expression and no name of its own. A named port has
    // the name after the dot, and `.y()` has a name but no expression.
    const char* names[] = {"<null>", "<null>", "x", "y"};
    const char* exps[] = {"a", "b[1]", "c", "<null>"};
    for (size_t i = 0; i < 4; ++i) {
        auto* port = vir_cast<VIR_PortDeclaration>((*ports)[i]);
        ASSERT_NE(port, nullptr);
        EXPECT_EQ(name_of(port), names[i]);
        EXPECT_EQ(render(port->get_port_exp()), exps[i]);
    }
}

TEST(FrameModules, AnsiHeaderWithParameters) {
    Parsed p("module m #(parameter W = 8, parameter signed [3:0] Q = 2)\n"
             "(input wire [3:0] a, output reg b, inout c, output integer n);\nendmodule");
    ASSERT_EQ(p.errors, 0) << p.log;
    VIR_ModuleDeclaration* m = p.module();
    ASSERT_NE(m, nullptr);
    ASSERT_EQ(m->get_list_of_parameters()->size(), 2u);
    auto* w = vir_cast<VIR_ParameterDeclaration>((*m->get_list_of_parameters())[0]);
    auto* q = vir_cast<VIR_ParameterDeclaration>((*m->get_list_of_parameters())[1]);
    EXPECT_EQ(name_of(w), "W");
    EXPECT_EQ(render(w->get_exp()), "+8");
    EXPECT_FALSE(w->get_is_local());
    // No range was written for W, so there is no msb node at all rather than a default one.
    EXPECT_EQ(w->get_msb(), nullptr);
    EXPECT_TRUE(q->get_is_signed());
    EXPECT_EQ(render(q->get_msb()), "+3");
    EXPECT_EQ(render(q->get_lsb()), "0");

    ASSERT_EQ(m->get_list_of_ports()->size(), 4u);
    // With declarations in the header, the port list holds signal declarations instead of the
    // VIR_PortDeclaration nodes of a plain header. Code that walks the ports has to expect both.
    auto* a = vir_cast<VIR_SignalDeclaration>((*m->get_list_of_ports())[0]);
    auto* b = vir_cast<VIR_SignalDeclaration>((*m->get_list_of_ports())[1]);
    auto* c = vir_cast<VIR_SignalDeclaration>((*m->get_list_of_ports())[2]);
    auto* n = vir_cast<VIR_SignalDeclaration>((*m->get_list_of_ports())[3]);
    ASSERT_TRUE(a && b && c && n);
    EXPECT_EQ(a->get_port_type(), VR_INPUT_PORT);
    EXPECT_EQ(a->get_net_type(), VR_WIRE_NET);
    EXPECT_EQ(render(a->get_msb()), "+3");
    EXPECT_EQ(b->get_port_type(), VR_OUTPUT_PORT);
    EXPECT_EQ(b->get_var_type(), VR_REG_VARIABLE);
    EXPECT_EQ(c->get_port_type(), VR_INOUT_PORT);
    EXPECT_EQ(c->get_net_type(), VR_NONE_NET);  // no net type written
    EXPECT_EQ(n->get_var_type(), VR_INTEGER_VARIABLE);
    EXPECT_EQ(n->get_net_type(), VR_WIRE_NET);  // this form leaves the net type alone
}

TEST(FrameModules, PortDeclarationsShareTheirRange) {
    Parsed p("module m(a, b, c);\ninput [7:0] a, b, c;\noutput reg signed [1:0] d;\nendmodule");
    ASSERT_EQ(p.errors, 0) << p.log;
    // One statement is one item however many names it declares; a, b and c are three elements of
    // the same list.
    VIR* inputs = p.item(0);
    auto* a = element<VIR_SignalDeclaration>(inputs, 0);
    auto* b = element<VIR_SignalDeclaration>(inputs, 1);
    auto* c = element<VIR_SignalDeclaration>(inputs, 2);
    ASSERT_TRUE(a && b && c);
    EXPECT_EQ(inputs->list_size(), 3u);
    EXPECT_EQ(name_of(c), "c");
    EXPECT_EQ(a->get_port_type(), VR_INPUT_PORT);
    // The range [7:0] is parsed once and all three signals point to it. The count of 3 is one
    // reference per signal, so nothing else still holds the range after the parse.
    EXPECT_EQ(a->get_msb(), c->get_msb());
    EXPECT_EQ(a->get_msb()->get_reference_count(), 3);
    EXPECT_EQ(a->get_lsb()->get_reference_count(), 3);
    EXPECT_EQ(a->get_line_number(), 2);
    // The name d does not occur in the header's port list, yet the parse counts no error.
    auto* d = element<VIR_SignalDeclaration>(p.item(1), 0);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->get_var_type(), VR_REG_VARIABLE);
    EXPECT_TRUE(d->get_is_signed());
}

TEST(FrameModules, ParametersAndDefparams) {
    Parsed p("module m;\nparameter [3:0] P = 1, Q = P + 2;\nlocalparam integer L = 3;\n"
             "defparam u.x = 4, u.y = 5;\nendmodule");
    ASSERT_EQ(p.errors, 0) << p.log;
    auto* pp = element<VIR_ParameterDeclaration>(p.item(0), 0);
    auto* qq = element<VIR_ParameterDeclaration>(p.item(0), 1);
    ASSERT_TRUE(pp && qq);
    // The reference to P is kept as written; the parser does not replace it by 1 or compute 3.
    EXPECT_EQ(render(qq->get_exp()), "(P + +2)");
    EXPECT_EQ(pp->get_msb(), qq->get_msb());
    EXPECT_EQ(pp->get_msb()->get_reference_count(), 2);  // the statement keeps none of its own
    EXPECT_FALSE(pp->get_is_local());
    EXPECT_EQ(pp->get_var_type(), VR_NONE_VARIABLE);
    auto* l = element<VIR_ParameterDeclaration>(p.item(1), 0);
    ASSERT_NE(l, nullptr);
    EXPECT_TRUE(l->get_is_local());
    EXPECT_EQ(l->get_var_type(), VR_INTEGER_VARIABLE);
    // The type integer is recorded in the variable type alone and brings no range with it.
    EXPECT_EQ(l->get_msb(), nullptr);
    // A defparam statement is one item too, with an element for each assignment; the target stays
    // a hierarchical reference expression.
    VIR* defparams = p.item(2);
    ASSERT_NE(defparams, nullptr);
    ASSERT_EQ(defparams->list_size(), 2u);
    auto* d = element<VIR_DefParam>(defparams, 1);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(render(d->get_lval()), "u.y");
    EXPECT_EQ(render(d->get_exp()), "+5");
}

TEST(FrameModules, DirectivesLeaveNoElement) {
    Parsed p("`timescale 10 ns / 1 ps\nmodule a; `celldefine parameter P = 1; `endcelldefine endmodule\n"
             "`resetall\nmodule b; endmodule\n`line 3 \"x.v\"");
    ASSERT_EQ(p.errors, 0) << p.log;
    ASSERT_EQ(p.units()->size(), 2u);
    EXPECT_EQ(name_of(p.module(0)), "a");
    EXPECT_EQ(name_of(p.module(1)), "b");
    // The one item is the parameter; the two directives around it add nothing to the list.
    EXPECT_EQ(p.module(0)->get_other_items()->size(), 1u);
    // The starting value is 1 ns, so 10 shows that the directive was read. It still holds after
    // the `resetall` that follows module a.
    EXPECT_EQ(p.parser().timescale_unit, 10);
    EXPECT_EQ(p.parser().timescale_unit_base, VR_NS_TB);
}

TEST(FrameModules, ParametersConfigsAndLibrariesAtTopLevel) {
    Parsed p("parameter A = 1, B = 2;\nconfig c; design lib.top; default liblist l1, l2; "
             "instance top.u1 use lib.x:config; cell m liblist l3; endconfig\n"
             "module m; endmodule\nlibrary work \"a.v\", \"b.v\" -incdir \"inc\";\nmodule n; endmodule");
    ASSERT_EQ(p.errors, 0) << p.log;
    // A and B are units of their own here, whereas parameters of one statement in a module body
    // share a list. With m and n that makes four; the config and the library declaration add none.
    ASSERT_EQ(p.units()->size(), 4u);
    EXPECT_EQ(name_of(vir_cast<VIR_ParameterDeclaration>((*p.units())[0])), "A");
    EXPECT_EQ(name_of(vir_cast<VIR_ParameterDeclaration>((*p.units())[1])), "B");
    // The index counts all units, not just modules, so m is at 2, behind the two parameters.
    EXPECT_EQ(name_of(p.module(2)), "m");
    EXPECT_EQ(name_of(p.module(3)), "n");
}

TEST(FrameModules, TimescaleAndNetTypeState) {
    Parsed p("`timescale 100 us / 10 ns\n`default_nettype none\nmodule m; endmodule");
    EXPECT_EQ(p.errors, 0) << p.log;
    EXPECT_EQ(p.parser().timescale_unit, 100);
    EXPECT_EQ(p.parser().timescale_unit_base, VR_US_TB);
    // `none` is stored as the same value that marks a port written without a net type.
    EXPECT_EQ(p.parser().default_nettype, VR_NONE_NET);
    Parsed wand("`default_nettype wand\nmodule m; endmodule");
    EXPECT_EQ(wand.parser().default_nettype, VR_WAND_NET);
    // Another word changes nothing and is no error; every file starts from 1 ns and wire.
    Parsed q("`default_nettype whatever\nmodule m; endmodule");
    EXPECT_EQ(q.errors, 0) << q.log;
    // Two earlier texts set other net types and the first another timescale, so these values also
    // show that nothing carries over from one Parsed to the next.
    EXPECT_EQ(q.parser().default_nettype, VR_WIRE_NET);
    EXPECT_EQ(q.parser().timescale_unit, 1);
    EXPECT_EQ(q.parser().timescale_unit_base, VR_NS_TB);
}

TEST(FrameModules, SourceTextIsStampedAtTheEnd) {
    Parsed p("module m;\nendmodule\n\nmodule n; endmodule");
    ASSERT_NE(p.root(), nullptr);
    // The root gets the line reached at the end of the input, here 4 where module n stands, not
    // the line of its first module.
    EXPECT_EQ(p.root()->get_line_number(), 4);
    EXPECT_EQ(p.units()->size(), 2u);
}

}  // namespace
