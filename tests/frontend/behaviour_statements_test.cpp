// Trees of continuous assignments, processes and statements, as the parser builds them.
#include <gtest/gtest.h>

#include <string>

#include "frame_parse.h"

namespace {

using frame_test::Parsed;
using frame_test::render;

// An event control as text: a change "x", an edge "posedge x", a wildcard "*", and the
// two-sided controls in parentheses with "or" between (a ',' makes the same node).
std::string events(const VIR_EventControl* e) {
    // A missing control gives a text that matches no expected tree, so the test fails on a
    // comparison and not on a null pointer.
    if (!e) return "<null>";
    // Recursing into both sides with parentheses at each level makes the grouping visible, so "(x
    // or (y or z))" and "((x or y) or z)" are different results.
    if (auto* o = vir_cast<VIR_OREventControl>(const_cast<VIR_EventControl*>(e)))
        return "(" + events(o->get_left()) + " or " + events(o->get_right()) + ")";
    // A wildcard should have no expression. If one is present the text becomes "*?", which no test
    // expects, so the comparison fails.
    if (e->get_is_wildcard()) return e->get_ev_exp() ? "*?" : "*";
    std::string s = render(e->get_ev_exp());
    // An edge that is neither posedge nor negedge is written as "? " and so shows up as a
    // mismatch.
    if (auto* edge = vir_cast<VIR_EdgeEventControl>(const_cast<VIR_EventControl*>(e)))
        s = (edge->get_edge() == VR_POSEDGE_EDGE ? "posedge " : edge->get_edge() == VR_NEGEDGE_EDGE ? "negedge " : "? ") + s;
    return s;
}

// The statements of the first initial block of `body` (a sequential block of statements).
class InitialBlock {
public:
    explicit InitialBlock(const std::string& body) : parsed("module m;\ninitial begin\n" + body + "\nend\nendmodule") {
        EXPECT_EQ(parsed.errors, 0) << parsed.log;
        auto* init = vir_cast<VIR_Initial>(parsed.item(0));
        auto* block = init ? vir_cast<VIR_BlockOfStatement>(init->get_st()) : nullptr;
        sts = block ? block->get_sts() : nullptr;
    }
    template <class T>
    T* at(size_t i) const {
        // An absent list, an index past its end and a statement of another type all end as null
        // and are reported by the one check below.
        T* st = sts && i < sts->size() ? vir_cast<T>((*sts)[i]) : nullptr;
        EXPECT_NE(st, nullptr) << "statement " << i;
        return st;
    }
    Parsed parsed;
    // Points into the tree reached through parsed, so it is meant to be used only while this
    // object exists.
    VIR_List<VIR_Statement>* sts = nullptr;
};

TEST(BehaviourContinuousAssignments, OneNodePerAssignmentSharingStrengthAndDelay) {
    Parsed p("module m;\n  assign a = b,\n         e = d;\n"
             "  assign (strong0, weak1) #2 f = g,\n    h = k;\n"
             "`default_nettype none\n  assign #(1, 2) n = 1;\nendmodule");
    ASSERT_EQ(p.errors, 0) << p.log;
    // One assign statement is one module item: a list with a node for each assignment in it.
    auto* plain = p.item(0);
    ASSERT_EQ(plain->list_size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        auto* ca = vir_cast<VIR_ContinuousAssignment>(plain->list_at(i));
        ASSERT_NE(ca, nullptr);
        EXPECT_EQ(ca->get_line_number(), 2);  // the line of 'assign'
        EXPECT_EQ(ca->get_default_nettype(), VR_WIRE_NET);
        EXPECT_EQ(ca->get_drvst(), nullptr);
        EXPECT_EQ(ca->get_delay(), nullptr);
    }
    // The target and the value are read through the base type VIR_Assignment, which other
    // assignment statements share.
    EXPECT_EQ(render(static_cast<VIR_Assignment*>(plain->list_at(1))->get_lval()), "e");
    EXPECT_EQ(render(static_cast<VIR_Assignment*>(plain->list_at(1))->get_exp()), "d");

    auto* shared = p.item(1);
    ASSERT_EQ(shared->list_size(), 2u);
    auto* f = vir_cast<VIR_ContinuousAssignment>(shared->list_at(0));
    auto* h = vir_cast<VIR_ContinuousAssignment>(shared->list_at(1));
    EXPECT_EQ(h->get_line_number(), 4);
    EXPECT_EQ(f->get_drvst(), h->get_drvst());
    EXPECT_EQ(f->get_delay(), h->get_delay());
    // One reference each from f and h, so strength and delay are single nodes held by both.
    EXPECT_EQ(f->get_drvst()->get_reference_count(), 2);
    EXPECT_EQ(f->get_delay()->get_reference_count(), 2);
    EXPECT_EQ(f->get_drvst()->get_value2(), VR_WEEK1_STRENGTH);
    EXPECT_EQ(render(f->get_delay()->get_delayval1()), "+2");

    // The default net type in force when the statement was read.
    auto* n = vir_cast<VIR_ContinuousAssignment>(p.item(2)->list_at(0));
    // The directive stands between the second and the third statement, so only n gets VR_NONE_NET;
    // a and e above have VR_WIRE_NET.
    EXPECT_EQ(n->get_default_nettype(), VR_NONE_NET);
    EXPECT_EQ(render(n->get_delay()->get_delayval2()), "+2");
    EXPECT_EQ(n->get_delay()->get_delayval3(), nullptr);
}

TEST(BehaviourProcesses, InitialAndAlwaysCarryTheLineOfTheirKeyword) {
    Parsed p("module m;\n  initial\n  begin\n    x = 1;\n  end\n  always\n    @(posedge clk)\n      q <= d;\nendmodule");
    ASSERT_EQ(p.errors, 0) << p.log;
    auto* init = vir_cast<VIR_Initial>(p.item(0));
    auto* always = vir_cast<VIR_Always>(p.item(1));
    ASSERT_TRUE(init && always);
    EXPECT_EQ(init->get_line_number(), 2);
    EXPECT_EQ(always->get_line_number(), 6);
    EXPECT_STREQ(always->get_file_name(), "t.v");

    auto* timed = vir_cast<VIR_ProceduralTimingControl>(always->get_st());
    ASSERT_NE(timed, nullptr);
    // The node has separate slots for a delay and an event control. Here only the event slot is
    // filled.
    EXPECT_EQ(timed->get_dcontrol(), nullptr);
    EXPECT_EQ(timed->get_r_exp(), nullptr);
    EXPECT_EQ(events(timed->get_econtrol()), "posedge clk");
    // Nonblocking assignments use the same VIR_BlockingAssignment type, so the flag, not the kind,
    // tells "<=" from "=".
    auto* q = vir_cast<VIR_BlockingAssignment>(timed->get_st());
    ASSERT_NE(q, nullptr);
    EXPECT_FALSE(q->get_IsBlocking());
    EXPECT_EQ(render(q->get_lval()) + "=" + render(q->get_exp()), "q=d");
}

TEST(BehaviourProcesses, EventListGroupings) {
    // Commas group to the left until the first "or"; from there everything up to the end nests to
    // the right. In "a, b, c or d, e" the first two become (a or b), then c takes the rest as (c
    // or (d or e)), and the two halves are joined.
    const struct {
        const char* control;
        const char* tree;
    } cases[] = {
        {"@(x or y or z)", "(x or (y or z))"},
        {"@(x or y, z)", "(x or (y or z))"},
        {"@(x, y, z)", "((x or y) or z)"},
        {"@(x, y or z)", "(x or (y or z))"},
        {"@(posedge c, negedge r or e)", "(posedge c or (negedge r or e))"},
        {"@(a, b, c or d, e)", "((a or b) or (c or (d or e)))"},
        {"@*", "*"},
        {"@(*)", "*"},
        {"@clk", "clk"},
        {"@(v[1])", "v[1]"},
    };
    for (const auto& c : cases) {
        // The lone ";" is the body of the event control, so each case needs nothing but the
        // control itself.
        Parsed p(std::string("module m; always ") + c.control + " ; endmodule");
        ASSERT_EQ(p.errors, 0) << c.control << "\n" << p.log;
        auto* always = vir_cast<VIR_Always>(p.item(0));
        ASSERT_NE(always, nullptr);
        auto* timed = vir_cast<VIR_ProceduralTimingControl>(always->get_st());
        ASSERT_NE(timed, nullptr);
        EXPECT_EQ(events(timed->get_econtrol()), c.tree) << c.control;
        // An empty statement is a null pointer, not a node of its own.
        EXPECT_EQ(timed->get_st(), nullptr);
    }
    // To tell the ',' from 'or' the separator must leave the same node: an OREventControl.
    Parsed p("module m; always @(x, y) ; endmodule");
    auto* timed = static_cast<VIR_ProceduralTimingControl*>(static_cast<VIR_Always*>(p.item(0))->get_st());
    EXPECT_EQ(timed->get_econtrol()->get_kind(), VR_OR_EVENT_CONTROL_KIND);
}

TEST(BehaviourStatements, AssignmentsAndTimingControls) {
    InitialBlock b("a = #5 b;\na <= @(posedge k) b;\n#10;\nc = d;\na <= #(2) b;\nforce y = 2;\nrelease y;\n"
                   "assign x = 1;\ndeassign x;");
    auto* delayed = b.at<VIR_BlockingAssignment>(0);
    EXPECT_TRUE(delayed->get_IsBlocking());
    ASSERT_NE(delayed->get_dcontrol(), nullptr);
    EXPECT_EQ(render(delayed->get_dcontrol()->get_delayval1()), "+5");
    EXPECT_EQ(delayed->get_econtrol(), nullptr);

    auto* on_edge = b.at<VIR_BlockingAssignment>(1);
    EXPECT_FALSE(on_edge->get_IsBlocking());
    EXPECT_EQ(on_edge->get_dcontrol(), nullptr);
    EXPECT_EQ(events(on_edge->get_econtrol()), "posedge k");

    // "#10;" is a timing control whose body is the empty statement.
    auto* wait = b.at<VIR_ProceduralTimingControl>(2);
    EXPECT_EQ(wait->get_st(), nullptr);
    EXPECT_EQ(render(wait->get_dcontrol()->get_delayval1()), "+10");
    auto* plain = b.at<VIR_BlockingAssignment>(3);
    EXPECT_EQ(plain->get_dcontrol(), nullptr);
    EXPECT_EQ(plain->get_econtrol(), nullptr);
    EXPECT_EQ(render(b.at<VIR_BlockingAssignment>(4)->get_dcontrol()->get_delayval1()), "+2");

    // The four forms are statements 5 to 8 of the block, in this order.
    const VR_ForceType types[] = {VR_FORCE_FORCE, VR_RELEASE_FORCE, VR_ASSIGN_FORCE, VR_DEASSIGN_FORCE};
    // release and deassign only name a target, so their value is null and renders as "<null>".
    const char* exps[] = {"+2", "<null>", "1", "<null>"};
    for (size_t i = 0; i < 4; ++i) {
        auto* pca = b.at<VIR_ProceduralContinuousAssignment>(5 + i);
        EXPECT_EQ(pca->get_ftype(), types[i]);
        EXPECT_EQ(render(pca->get_exp()), exps[i]);
        EXPECT_EQ(render(pca->get_lval()), i < 2 ? "y" : "x");
    }
}

TEST(BehaviourStatements, ConditionalsAndTheDanglingElse) {
    InitialBlock b("if (s) ; else x = 1;\nif (a) if (b) x = 1; else y = 1;\nif (c) x = 2;");
    auto* empty_then = b.at<VIR_ConditionalStatement>(0);
    // The then branch is null because of the lone ";", while the else branch is kept. A null then
    // branch therefore does not mean that the statement does nothing.
    EXPECT_EQ(empty_then->get_then_st(), nullptr);
    EXPECT_NE(empty_then->get_else_st(), nullptr);

    // The else belongs to the inner if.
    auto* outer = b.at<VIR_ConditionalStatement>(1);
    EXPECT_EQ(render(outer->get_condition()), "a");
    // For "if (a) if (b) x = 1; else y = 1;" the outer node has no else, and the assignment to y
    // hangs on the inner one.
    EXPECT_EQ(outer->get_else_st(), nullptr);
    auto* inner = vir_cast<VIR_ConditionalStatement>(outer->get_then_st());
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(render(inner->get_condition()), "b");
    ASSERT_NE(inner->get_else_st(), nullptr);
    EXPECT_EQ(render(static_cast<VIR_Assignment*>(inner->get_else_st())->get_lval()), "y");
    EXPECT_EQ(b.at<VIR_ConditionalStatement>(2)->get_else_st(), nullptr);
}

TEST(BehaviourStatements, CaseStatements) {
    InitialBlock b("case (s) 1: ; 2, 3: x = 1; default x = 0; endcase\ncasex (s) default: ; endcase\n"
                   "casez (s) 2'b1?: x = 1; endcase");
    auto* c = b.at<VIR_CaseStatement>(0);
    EXPECT_EQ(c->get_ctype(), VR_NORMAL_CASE);
    EXPECT_EQ(render(c->get_selector()), "s");
    ASSERT_EQ(c->get_items()->size(), 3u);
    VIR_CaseItem* one = (*c->get_items())[0];
    EXPECT_EQ(frame_test::render_list(one->get_exps()), "1");
    // The item "1: ;" keeps its label though its statement is null.
    EXPECT_EQ(one->get_st(), nullptr);
    EXPECT_FALSE(one->get_is_default());
    // Labels separated by commas stay in one item with one statement, so "2, 3:" does not become
    // two items.
    EXPECT_EQ(frame_test::render_list((*c->get_items())[1]->get_exps()), "+2,+3");
    // The source writes this default without a colon and the casex below writes it with one; both
    // set the flag. The label list is null, not empty.
    VIR_CaseItem* dflt = (*c->get_items())[2];
    EXPECT_TRUE(dflt->get_is_default());
    EXPECT_EQ(dflt->get_exps(), nullptr);
    EXPECT_NE(dflt->get_st(), nullptr);
    EXPECT_EQ(b.at<VIR_CaseStatement>(1)->get_ctype(), VR_X_CASE);
    EXPECT_TRUE((*b.at<VIR_CaseStatement>(1)->get_items())[0]->get_is_default());
    EXPECT_EQ(b.at<VIR_CaseStatement>(2)->get_ctype(), VR_Z_CASE);
}

TEST(BehaviourStatements, LoopsWaitDisableAndEvents) {
    InitialBlock b("forever #1 ;\nrepeat (3) x = x + 1;\nwhile (x) x = x - 1;\n"
                   "for (i = 0; i < 4; i = i + 1) m[i] = 0;\nwait (go) ;\ndisable top.blk;\n-> ev;");
    auto* forever = b.at<VIR_LoopStatement>(0);
    EXPECT_EQ(forever->get_ltype(), VR_FOREVER_LOOP);
    // A forever loop has nothing to test, so its condition is null and code that reads it must
    // check the loop type first.
    EXPECT_EQ(forever->get_condition(), nullptr);
    EXPECT_EQ(vir_cast<VIR_ProceduralTimingControl>(forever->get_st())->get_st(), nullptr);
    auto* repeat = b.at<VIR_LoopStatement>(1);
    EXPECT_EQ(repeat->get_ltype(), VR_REPEAT_LOOP);
    // The count of a repeat loop is kept in the same field that holds the condition of a while
    // loop.
    EXPECT_EQ(render(repeat->get_condition()), "+3");
    EXPECT_EQ(b.at<VIR_LoopStatement>(2)->get_ltype(), VR_WHILE_LOOP);

    // Only the for loop has a type of its own, with room for the initial and the step assignment.
    auto* loop = b.at<VIR_ForLoopStatement>(3);
    EXPECT_EQ(loop->get_ltype(), VR_FOR_LOOP);
    // The initial assignment is of the plain assignment kind, not the blocking kind that "i = 0;"
    // would have as a statement.
    EXPECT_EQ(loop->get_init()->get_kind(), VR_ASSIGNMENT_KIND);
    EXPECT_EQ(render(loop->get_init()->get_lval()) + "=" + render(loop->get_init()->get_exp()), "i=0");
    EXPECT_EQ(render(loop->get_condition()), "(i < +4)");
    EXPECT_EQ(render(loop->get_iter()->get_exp()), "(i + 1)");
    EXPECT_EQ(render(static_cast<VIR_Assignment*>(loop->get_st())->get_lval()), "m[i]");

    auto* wait = b.at<VIR_WaitStatement>(4);
    EXPECT_EQ(render(wait->get_condition()), "go");
    EXPECT_EQ(wait->get_st(), nullptr);
    // A dotted name is accepted as the target and rendered whole.
    EXPECT_EQ(render(b.at<VIR_DisableStatement>(5)->get_task_or_block()), "top.blk");
    EXPECT_EQ(render(b.at<VIR_EventStatement>(6)->get_event()), "ev");
}

TEST(BehaviourStatements, TaskAndSystemTaskEnables) {
    InitialBlock b("t1;\nt2(a, b + 1);\n$finish;\n$finish();\n$display(a,,b);\n$time;\n$signed(x);\n"
                   "$display(, );");
    auto* t1 = b.at<VIR_TaskEnable>(0);
    EXPECT_FALSE(t1->get_is_system());
    EXPECT_EQ(render(t1->get_name()), "t1");
    // Without parentheses the parameter list is null, which keeps "t1;" apart from a call with an
    // empty argument.
    EXPECT_EQ(t1->get_params(), nullptr);
    EXPECT_EQ(frame_test::render_list(b.at<VIR_TaskEnable>(1)->get_params()), "a,(b + 1)");

    // Names are stored without the "$", so the system flag is what marks them. "$finish" has a
    // null list, while "$finish()" has a list with one not-connected marker. "$display(, )" has
    // two markers, one on each side of the comma.
    const struct {
        const char* name;
        const char* params;
    } system[] = {{"finish", "<null>"},
                  {"finish", "LUMO_NOT_CONNECTED"},
                  {"display", "a,LUMO_NOT_CONNECTED,b"},
                  {"time", "<null>"},
                  {"signed", "x"},
                  {"display", "LUMO_NOT_CONNECTED,LUMO_NOT_CONNECTED"}};
    for (size_t i = 0; i < std::size(system); ++i) {
        // The two user tasks come first in the block, so entry i of the table is statement 2 + i.
        auto* st = b.at<VIR_TaskEnable>(2 + i);
        EXPECT_TRUE(st->get_is_system());
        EXPECT_EQ(render(st->get_name()), system[i].name);
        EXPECT_EQ(frame_test::render_list(st->get_params()), system[i].params) << system[i].name;
    }
    // The not-connected marker is made fresh for each empty argument, unstamped.
    VIR_Expression* marker = (*b.at<VIR_TaskEnable>(3)->get_params())[0];
    EXPECT_EQ(marker->get_kind(), VR_ID_EXPRESSION_KIND);
    EXPECT_EQ(marker->get_line_number(), 0);
}

TEST(BehaviourStatements, SequentialAndParallelBlocks) {
    Parsed p("module m;\n  initial begin : b integer i; end\n  initial fork : p reg r; x = 1; y = 2; join\n"
             "  initial fork join\n  initial begin : q end\n  initial begin x = 1; end\nendmodule");
    ASSERT_EQ(p.errors, 0) << p.log;
    // Takes the block from the initial process at item i, so the indices below follow the order of
    // the five processes in the source.
    auto block = [&](size_t i) { return vir_cast<VIR_BlockOfStatement>(vir_cast<VIR_Initial>(p.item(i))->get_st()); };
    VIR_BlockOfStatement* b = block(0);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->get_btype(), VR_SEQUENTIAL_BLOCK);
    EXPECT_EQ(frame_test::name_of(b->get_blockid()), "b");
    ASSERT_NE(b->get_decls(), nullptr);
    EXPECT_EQ(b->get_decls()->size(), 1u);
    // With declarations but no statements the statement list is null, so a walk over a block must
    // check both lists before using them.
    EXPECT_EQ(b->get_sts(), nullptr);

    VIR_BlockOfStatement* par = block(1);
    EXPECT_EQ(par->get_btype(), VR_PARALLEL_BLOCK);
    // Declarations and statements are kept apart: r goes to one list, the two assignments to the
    // other.
    EXPECT_EQ(par->get_decls()->size(), 1u);
    EXPECT_EQ(par->get_sts()->size(), 2u);

    VIR_BlockOfStatement* empty = block(2);
    EXPECT_EQ(empty->get_btype(), VR_PARALLEL_BLOCK);
    // "fork join" has neither name nor content, so all three pointers are null and only the block
    // type tells it from an empty begin and end.
    EXPECT_EQ(empty->get_blockid(), nullptr);
    EXPECT_EQ(empty->get_decls(), nullptr);
    EXPECT_EQ(empty->get_sts(), nullptr);
    EXPECT_EQ(frame_test::name_of(block(3)->get_blockid()), "q");
    EXPECT_EQ(block(3)->get_sts(), nullptr);
    EXPECT_EQ(block(4)->get_blockid(), nullptr);
    EXPECT_EQ(block(4)->get_sts()->size(), 1u);
}

// Constructs the language leaves out are syntax errors.
TEST(BehaviourStatements, RejectedForms) {
    // A lone ";" is refused as the whole body of initial, always or forever, though it is accepted
    // after a timing control. Declarations are refused in a block without a name, while the named
    // block b above may hold them. A function call with empty parentheses is refused too.
    for (const char* text : {"module m; initial ; endmodule", "module m; always ; endmodule",
                             "module m; initial forever ; endmodule", "module m; initial begin integer i; end endmodule",
                             "module m; initial x = f(); endmodule"}) {
        Parsed p(text);
        // Only the presence of an error is checked, not its number or text, and the source is
        // printed to show which form failed.
        EXPECT_GE(p.errors, 1) << text;
    }
}

}  // namespace
