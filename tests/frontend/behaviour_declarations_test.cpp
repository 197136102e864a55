// Trees of net, register and variable declarations, strengths and delays, tasks and
// functions, as the parser builds them (before elaboration).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame_parse.h"

namespace {

using frame_test::Parsed;
using frame_test::render;

// The declarations of module item i, each checked to be of kind T.
template <class T>
std::vector<T*> decls_of(const Parsed& p, size_t item) {
    std::vector<T*> out;
    VIR* list = p.item(item);
    // A null item, or one that is not a list, gives an empty vector and records no failure here,
    // so the size check in the calling test is what reports it.
    if (!list || list->get_kind() != VR_LIST_KIND) return out;
    for (size_t i = 0; i < list->list_size(); ++i) {
        T* d = vir_cast<T>(list->list_at(i));
        // EXPECT is needed because gtest's ASSERT macros return without a value and cannot be used
        // in a function that returns a vector. A failed cast is still pushed as null, which keeps
        // each index in the result equal to its index in the list.
        EXPECT_NE(d, nullptr) << "element " << i << " of item " << item;
        out.push_back(d);
    }
    return out;
}

// The qualified call is needed because this overload, which takes a declaration, hides the one in
// frame_test that takes the name node.
std::string name_of(VIR_Declaration* d) { return d ? frame_test::name_of(d->get_name()) : "<null>"; }

std::string names_of(VIR_List<VIR_Declaration>* list) {
    std::string s;
    // A null list gives an empty string. Names are joined in list order with no spaces, so
    // declarations a, b and t read "a,b,t".
    for (size_t i = 0; list && i < list->size(); ++i) s += (i ? "," : "") + name_of((*list)[i]);
    return s;
}

// The time unit stamped in every position of a delay, as "magnitude base" per position.
std::string units_of(VIR_DelayControl* d) {
    // The base is written as its enumerator text, so a unit of 10 ps reads "10VR_PS_TB".
    auto text = [](int m, VR_TimeBaseType b) { return std::to_string(m) + VR_TimeBaseType_TEXT[b]; };
    std::string s = text(d->get_time_scale1(), d->get_time_scale_base1());
    // The casts add one position per level of the delay type: a plain delay control gives a single
    // text, while a VIR_Delay3 passes both casts and gives three, separated by spaces.
    if (auto* d2 = vir_cast<VIR_Delay2>(d)) s += " " + text(d2->get_time_scale2(), d2->get_time_scale_base2());
    if (auto* d3 = vir_cast<VIR_Delay3>(d)) s += " " + text(d3->get_time_scale3(), d3->get_time_scale_base3());
    return s;
}

TEST(BehaviourDeclarations, OneDeclarationPerNameSharingRangeAndDelay) {
    Parsed p("module m;\n  wire [7:0] a, b, c;\n  wire #5 d, e;\nendmodule");
    ASSERT_EQ(p.errors, 0) << p.log;
    auto nets = decls_of<VIR_NetDeclaration>(p, 0);
    ASSERT_EQ(nets.size(), 3u);
    EXPECT_EQ(name_of(nets[0]) + name_of(nets[1]) + name_of(nets[2]), "abc");
    for (auto* n : nets) {
        EXPECT_EQ(n->get_name()->get_kind(), VR_REGISTER_IDENTIFIER_KIND);
        // Comparing pointers, not rendered text, shows that the three declarations hold the same
        // range nodes and not equal copies.
        EXPECT_EQ(n->get_msb(), nets[0]->get_msb());
        EXPECT_EQ(n->get_lsb(), nets[0]->get_lsb());
        EXPECT_EQ(n->get_net_type(), VR_WIRE_NET);
        EXPECT_EQ(n->get_line_number(), 2);
    }
    // In the expected texts 0 and 1 appear bare, while other plain decimal numbers carry a plus
    // sign, as in "+7".
    EXPECT_EQ(render(nets[0]->get_msb()), "+7");
    // One reference for each of a, b and c. A count above 3 would mean that something else still
    // holds the range after parsing.
    EXPECT_EQ(nets[0]->get_msb()->get_reference_count(), 3);
    EXPECT_EQ(nets[0]->get_lsb()->get_reference_count(), 3);

    auto delayed = decls_of<VIR_NetDeclaration>(p, 1);
    ASSERT_EQ(delayed.size(), 2u);
    VIR_Delay3* delay = delayed[0]->get_delay();
    ASSERT_NE(delay, nullptr);
    EXPECT_EQ(delayed[1]->get_delay(), delay);
    EXPECT_EQ(delay->get_reference_count(), 2);
    EXPECT_EQ(render(delay->get_delayval1()), "+5");
    // A single value fills only the first position. The other two stay null and do not repeat the
    // 5.
    EXPECT_EQ(delay->get_delayval2(), nullptr);
    EXPECT_EQ(delay->get_delayval3(), nullptr);
    EXPECT_EQ(delayed[0]->get_msb(), nullptr);
}

TEST(BehaviourDeclarations, NetsWithAssignmentsStrengthsAndCharges) {
    Parsed p("module m;\n"
             "  wire (strong0, weak1) w = x;\n"
             "  wire (highz1, strong0) v = x;\n"
             "  wor vectored signed [3:0] #(1, 2, 3) s1 = 1, s2 = 2;\n"
             "  trireg (medium) t;\n"
             "  trireg (strong0, strong1) u = x;\n"
             "  trireg (small) scalared [1:0] t1, t2;\n"
             "endmodule");
    ASSERT_EQ(p.errors, 0) << p.log;
    auto w = decls_of<VIR_DrivingNetDeclaration>(p, 0);
    // An assignment in the declaration changes the node type: "wire w = x" is a
    // VIR_DrivingNetDeclaration, while a net without a value is a VIR_NetDeclaration.
    ASSERT_EQ(w.size(), 1u);
    EXPECT_EQ(w[0]->get_drvst()->get_value1(), VR_STRONG0_STRENGTH);
    EXPECT_EQ(w[0]->get_drvst()->get_value2(), VR_WEEK1_STRENGTH);
    EXPECT_EQ(render(w[0]->get_exp()), "x");
    // The driving net keeps its value in the declaration and has a plain identifier as its name.
    // The name of a net without a value is a register identifier instead, as the first test
    // checks.
    EXPECT_EQ(w[0]->get_name()->get_kind(), VR_IDENTIFIER_KIND);
    // The values follow the order written, whatever their polarity.
    auto v = decls_of<VIR_DrivingNetDeclaration>(p, 1);
    EXPECT_EQ(v[0]->get_drvst()->get_value1(), VR_HIGHZ1_STRENGTH);
    EXPECT_EQ(v[0]->get_drvst()->get_value2(), VR_STRONG0_STRENGTH);

    auto s = decls_of<VIR_DrivingNetDeclaration>(p, 2);
    ASSERT_EQ(s.size(), 2u);
    for (auto* n : s) {
        EXPECT_EQ(n->get_net_type(), VR_WOR_NET);
        EXPECT_TRUE(n->get_vectored());
        EXPECT_TRUE(n->get_is_signed());
        // With no strength written the pointer is null; the parser does not fill in a default
        // pair.
        EXPECT_EQ(n->get_drvst(), nullptr);
        EXPECT_EQ(n->get_delay(), s[0]->get_delay());
        EXPECT_EQ(n->get_msb(), s[0]->get_msb());
    }
    // Delay and range are shared between s1 and s2, but each declaration has its own value
    // expression: 1 for s1 and 2 for s2.
    EXPECT_EQ(s[0]->get_delay()->get_reference_count(), 2);
    EXPECT_EQ(render(s[1]->get_exp()), "+2");

    // A trireg without an assignment becomes a storage net, which carries a charge strength where
    // a driving net carries a drive strength.
    auto t = decls_of<VIR_StorageNetDeclaration>(p, 3);
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0]->get_net_type(), VR_TRIREG_NET);
    EXPECT_EQ(t[0]->get_chrgst()->get_value(), VR_MEDIUM_CHARGE);
    // With an assignment a trireg is a driving net, strengths and all.
    auto u = decls_of<VIR_DrivingNetDeclaration>(p, 4);
    ASSERT_EQ(u.size(), 1u);
    EXPECT_EQ(u[0]->get_kind(), VR_DRIVING_NET_DECLARATION_KIND);
    EXPECT_EQ(u[0]->get_net_type(), VR_TRIREG_NET);
    EXPECT_EQ(u[0]->get_drvst()->get_value2(), VR_STRONG1_STRENGTH);

    auto t12 = decls_of<VIR_StorageNetDeclaration>(p, 5);
    ASSERT_EQ(t12.size(), 2u);
    // The keyword scalared leaves the vectored flag false.
    EXPECT_FALSE(t12[0]->get_vectored());
    EXPECT_EQ(t12[1]->get_chrgst(), t12[0]->get_chrgst());
    EXPECT_EQ(t12[0]->get_chrgst()->get_reference_count(), 2);
    EXPECT_EQ(t12[0]->get_chrgst()->get_value(), VR_SMALL_CHARGE);
}

TEST(BehaviourDeclarations, DelayValuesAndWidening) {
    Parsed p("module m;\n  wire #3 a;\n  wire #(3) b;\n  wire #(1:2:3) c;\n  wire #(4, 5) d;\n"
             "  wire #(x + 1) e;\nendmodule");
    ASSERT_EQ(p.errors, 0) << p.log;
    // The index serves twice, as the module item and as the entry here, so the wires in the source
    // and these texts must stay in the same order.
    const char* first[] = {"+3", "+3", "(1:+2:+3)", "+4", "(x + 1)"};
    for (size_t i = 0; i < 5; ++i) {
        auto nets = decls_of<VIR_NetDeclaration>(p, i);
        ASSERT_EQ(nets.size(), 1u);
        VIR_Delay3* d = nets[0]->get_delay();
        ASSERT_NE(d, nullptr);
        // Even "#3" is widened to the three-position node, so a net's delay has one type however
        // many values were written.
        EXPECT_EQ(d->get_kind(), VR_DELAY3_KIND);
        // A single value is the expression itself, never a one-part min:typ:max.
        EXPECT_EQ(render(d->get_delayval1()), first[i]) << i;
        // Only item 3, "#(4, 5)", has a second value. For the others render gets a null pointer
        // and returns "<null>".
        EXPECT_EQ(render(d->get_delayval2()), i == 3 ? "+5" : "<null>") << i;
        EXPECT_EQ(d->get_delayval3(), nullptr);
        // The unit is stamped in all three positions, including those without a value. With no
        // timescale directive in the source it is 1 ns.
        EXPECT_EQ(units_of(d), "1VR_NS_TB 1VR_NS_TB 1VR_NS_TB");
    }
    auto c = decls_of<VIR_NetDeclaration>(p, 2);
    // The colons of "1:2:3" make one expression with three parts in the first position. They do
    // not spread over the three delay values, as the commas of "#(1, 2, 3)" do.
    EXPECT_EQ(static_cast<VIR_MinTypMax*>(c[0]->get_delay()->get_delayval1())->get_count(), 3);
}

TEST(BehaviourDeclarations, EveryDelayCarriesTheTimeUnitInForce) {
    // Module m stands before the directive and keeps 1 ns, while everything in n gets 10 ps. That
    // is the unit of the directive, not its precision of 1 ps.
    Parsed p("module m;\n  wire #1 a;\nendmodule\n"
             "`timescale 10ps / 1ps\n"
             "module n;\n  wire #(1, 2, 3) b;\n  assign #(4, 5) b = 1;\n  initial #6 b = 1;\n"
             "  initial b = #7 1;\nendmodule");
    ASSERT_EQ(p.errors, 0) << p.log;
    ASSERT_NE(p.module(1), nullptr);
    auto a = decls_of<VIR_NetDeclaration>(p, 0);
    EXPECT_EQ(units_of(a[0]->get_delay()), "1VR_NS_TB 1VR_NS_TB 1VR_NS_TB");

    // decls_of reads the items of the first module, so those of the second are fetched here
    // directly.
    VIR_List<VIR>* items = p.module(1)->get_other_items();
    ASSERT_EQ(items->size(), 4u);
    auto* b = vir_cast<VIR_NetDeclaration>((*items)[0]->list_at(0));
    EXPECT_EQ(units_of(b->get_delay()), "10VR_PS_TB 10VR_PS_TB 10VR_PS_TB");
    auto* ca = vir_cast<VIR_ContinuousAssignment>((*items)[1]->list_at(0));
    EXPECT_EQ(units_of(ca->get_delay()), "10VR_PS_TB 10VR_PS_TB 10VR_PS_TB");
    // "#6 b = 1" is a timing control wrapped around the assignment. Its delay is the plain
    // one-position kind, so units_of returns a single text.
    auto* timed = vir_cast<VIR_ProceduralTimingControl>(static_cast<VIR_Initial*>((*items)[2])->get_st());
    ASSERT_NE(timed, nullptr);
    EXPECT_EQ(timed->get_dcontrol()->get_kind(), VR_DELAY_CONTROL_KIND);
    EXPECT_EQ(units_of(timed->get_dcontrol()), "10VR_PS_TB");
    // In "b = #7 1" the delay stands inside the assignment and is held by the assignment node
    // itself, with no timing control around it.
    auto* intra = vir_cast<VIR_BlockingAssignment>(static_cast<VIR_Initial*>((*items)[3])->get_st());
    ASSERT_NE(intra, nullptr);
    EXPECT_EQ(units_of(intra->get_dcontrol()), "10VR_PS_TB");
}

TEST(BehaviourDeclarations, RegistersVariablesEventsAndGenvars) {
    Parsed p("module m;\n  reg [3:0] mem [0:15], n;\n  reg signed r;\n  integer i = 5, j;\n"
             "  real x;\n  realtime y;\n  time z;\n  event e1, e2;\n  genvar g1, g2;\nendmodule");
    ASSERT_EQ(p.errors, 0) << p.log;
    auto regs = decls_of<VIR_RegisterDeclaration>(p, 0);
    ASSERT_EQ(regs.size(), 2u);
    // The array dimension belongs to the name and the bit range to the declaration. That lets mem
    // and n share [3:0] while only mem has [0:15].
    auto* mem = vir_cast<VIR_RegisterIdentifier>(regs[0]->get_name());
    ASSERT_NE(mem, nullptr);
    ASSERT_NE(mem->get_ranges(), nullptr);
    ASSERT_EQ(mem->get_ranges()->size(), 1u);
    // The bounds stay in the order written: 0 is the msb and 15 the lsb, with no swap to put the
    // larger first.
    EXPECT_EQ(render((*mem->get_ranges())[0]->get_msb()), "0");
    EXPECT_EQ(render((*mem->get_ranges())[0]->get_lsb()), "+15");
    // A name without dimensions has a null list, not an empty one.
    EXPECT_EQ(vir_cast<VIR_RegisterIdentifier>(regs[1]->get_name())->get_ranges(), nullptr);
    for (auto* r : regs) {
        EXPECT_EQ(r->get_var_type(), VR_REG_VARIABLE);
        // The memory flag is false even for mem, so at this stage an array is recognized by the
        // ranges of its name.
        EXPECT_FALSE(r->get_is_memory());
        EXPECT_EQ(render(r->get_msb()), "+3");
        EXPECT_EQ(r->get_msb(), regs[0]->get_msb());
    }
    auto r = decls_of<VIR_RegisterDeclaration>(p, 1);
    EXPECT_TRUE(r[0]->get_is_signed());
    EXPECT_EQ(r[0]->get_msb(), nullptr);

    auto ints = decls_of<VIR_VariableDeclaration>(p, 2);
    ASSERT_EQ(ints.size(), 2u);
    // The initial value of a variable hangs on its name node, unlike that of a driving net, which
    // hangs on the declaration.
    EXPECT_EQ(render(vir_cast<VIR_RegisterIdentifier>(ints[0]->get_name())->get_exp()), "+5");
    EXPECT_EQ(vir_cast<VIR_RegisterIdentifier>(ints[1]->get_name())->get_exp(), nullptr);

    // The types follow the source order of items 2 to 6, from integer to event, and the loop below
    // pairs them by index.
    const VR_VariableType types[] = {VR_INTEGER_VARIABLE, VR_REAL_VARIABLE, VR_REALTIME_VARIABLE,
                                     VR_TIME_VARIABLE, VR_EVENT_VARIABLE};
    for (size_t i = 0; i < 5; ++i) {
        auto vars = decls_of<VIR_VariableDeclaration>(p, 2 + i);
        ASSERT_FALSE(vars.empty());
        EXPECT_EQ(vars[0]->get_kind(), VR_VARIABLE_DECLARATION_KIND);
        EXPECT_EQ(vars[0]->get_var_type(), types[i]);
    }
    auto g = decls_of<VIR_GenvarDeclaration>(p, 7);
    ASSERT_EQ(g.size(), 2u);
    EXPECT_EQ(g[1]->get_name()->get_kind(), VR_IDENTIFIER_KIND);
    EXPECT_EQ(name_of(g[0]) + name_of(g[1]), "g1g2");
}

TEST(BehaviourTasksAndFunctions, HeadersAndDeclarationOrder) {
    Parsed p("module m;\n"
             "  function [7:0] f; input [3:0] a; f = a; endfunction\n"
             "  function integer g(input a, input b); reg t; g = a; endfunction\n"
             "  function h; input a, b; integer i, j; h = a; endfunction\n"
             "  function automatic signed real k(input integer n); k = n; endfunction\n"
             "endmodule");
    ASSERT_EQ(p.errors, 0) << p.log;
    // decls is the text names_of returns, and "<null>" as msb stands for a function without a
    // written range.
    struct Expect {
        const char* name;
        const char* decls;
        VR_ReturnType ret;
        const char* msb;
        bool automatic;
        bool is_signed;
    } expect[] = {
        {"f", "a", VR_RANGE_RET, "+7", false, false},
        {"g", "a,b,t", VR_INTEGER_RET, "<null>", false, false},
        {"h", "a,b,i,j", VR_VOID_RET, "<null>", false, false},
        {"k", "n", VR_REAL_RET, "<null>", true, true},
    };
    for (size_t i = 0; i < std::size(expect); ++i) {
        // A function as a module item is a one-element list of declarations.
        auto fs = decls_of<VIR_FunctionDeclaration>(p, i);
        ASSERT_EQ(fs.size(), 1u);
        VIR_FunctionDeclaration* f = fs[0];
        EXPECT_EQ(name_of(f), expect[i].name);
        // Ports from the header, ports declared in the body and local variables all land in one
        // list in source order. For g that is a and b from the header, then the local t.
        EXPECT_EQ(names_of(f->get_decl()), expect[i].decls) << expect[i].name;
        // VR_VOID_RET means that no range or type was written, as for h, which still assigns a
        // result to its own name.
        EXPECT_EQ(f->get_ret_type(), expect[i].ret) << expect[i].name;
        EXPECT_EQ(render(f->get_rmsb()), expect[i].msb) << expect[i].name;
        EXPECT_EQ(f->get_is_automatic(), expect[i].automatic) << expect[i].name;
        EXPECT_EQ(f->get_is_signed(), expect[i].is_signed) << expect[i].name;
        EXPECT_NE(f->get_st(), nullptr);
    }
    auto f = decls_of<VIR_FunctionDeclaration>(p, 0);
    EXPECT_EQ(render(f[0]->get_rlsb()), "0");
    auto* a = vir_cast<VIR_SignalDeclaration>((*f[0]->get_decl())[0]);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->get_port_type(), VR_INPUT_PORT);
    // "input [3:0] a" names no variable type, which is kept as VR_NONE_VARIABLE and not turned
    // into reg.
    EXPECT_EQ(a->get_var_type(), VR_NONE_VARIABLE);
    EXPECT_EQ(render(a->get_msb()), "+3");
}

TEST(BehaviourTasksAndFunctions, Tasks) {
    Parsed p("module m;\n"
             "  task automatic t; input a; output b; integer i; b = a; endtask\n"
             "  task u(input [1:0] a, output reg b, inout integer c); parameter P = 1; reg r; b = a; endtask\n"
             "endmodule");
    ASSERT_EQ(p.errors, 0) << p.log;
    auto t = decls_of<VIR_TaskDeclaration>(p, 0);
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0]->get_kind(), VR_TASK_DECLARATION_KIND);
    EXPECT_TRUE(t[0]->get_is_automatic());
    EXPECT_EQ(names_of(t[0]->get_decl()), "a,b,i");
    EXPECT_EQ(vir_cast<VIR_SignalDeclaration>((*t[0]->get_decl())[1])->get_port_type(), VR_OUTPUT_PORT);

    auto u = decls_of<VIR_TaskDeclaration>(p, 1);
    ASSERT_EQ(u.size(), 1u);
    EXPECT_FALSE(u[0]->get_is_automatic());
    // The header ports come first, then the parameter and the register of the body.
    EXPECT_EQ(names_of(u[0]->get_decl()), "a,b,c,P,r");
    auto* c = vir_cast<VIR_SignalDeclaration>((*u[0]->get_decl())[2]);
    EXPECT_EQ(c->get_port_type(), VR_INOUT_PORT);
    // A type keyword after the direction is kept beside it, so c is both an inout port and an
    // integer.
    EXPECT_EQ(c->get_var_type(), VR_INTEGER_VARIABLE);
    EXPECT_EQ(vir_cast<VIR_SignalDeclaration>((*u[0]->get_decl())[1])->get_var_type(), VR_REG_VARIABLE);
    // The list mixes node types: P is a parameter declaration among signals, so code that walks it
    // must check the kind before casting.
    EXPECT_EQ((*u[0]->get_decl())[3]->get_kind(), VR_PARAMETER_DECLARATION_KIND);
}

}  // namespace
