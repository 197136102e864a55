// Blocks of statements, tasks and functions, processes, statements and timing controls.
#include <gtest/gtest.h>

#include "elab_fixture.h"

namespace {

using namespace elab_test;

// Matches on the left side only: the target must be a plain identifier, so an assignment to a
// concatenation gives a null lv and is passed over. Callers dereference the result at once, so
// they must ask for a name the design really assigns, and assign it once so that the match is
// unambiguous.
VIR_BlockingAssignment* assignment_to(VIR* from, const std::string& target) {
    return static_cast<VIR_BlockingAssignment*>(find_node(from, [&](VIR* x) {
        auto* a = vir_cast<VIR_BlockingAssignment>(x);
        auto* lv = a ? vir_cast<VIR_IdExpression>(a->get_lval()) : nullptr;
        return lv && text(lv->get_id()) == target;
    }));
}

// Five targets, each assigned once, cover the reach of a fork. The assignments to a and, behind
// its delay, b belong to the fork directly and turn non-blocking. The one to c is shielded by its
// own begin/end, and x and y show that an ordinary block leaves even a delayed assignment
// blocking.
TEST(CoreBehaviour, ForkJoinMakesItsOwnAssignmentsNonBlocking) {
    Design d(
        "module m;\n"
        "  reg a, b, c, x, y;\n"
        "  initial fork\n"
        "    a = 1;\n"
        "    #5 b = 1;\n"
        "    begin c = 1; end\n"
        "  join\n"
        "  initial begin x = 1; #1 y = 1; end\n"
        "endmodule\n");
    // Stops the test here on an error and prints the log, because the lookups below dereference
    // their results unchecked.
    ASSERT_EQ(d.errors, 0) << d.log;
    VIR* m = d.module();
    EXPECT_FALSE(assignment_to(m, "a")->get_IsBlocking());
    EXPECT_FALSE(assignment_to(m, "b")->get_IsBlocking());
    EXPECT_TRUE(assignment_to(m, "c")->get_IsBlocking());
    EXPECT_TRUE(assignment_to(m, "x")->get_IsBlocking());
    EXPECT_TRUE(assignment_to(m, "y")->get_IsBlocking());
    EXPECT_EQ(d.unlinked(), "");
}

struct TaskCase {
    const char* decls;
    // Entries are separated by one space. A signal declaration reads "kind:variable type", any
    // other declaration is its kind alone.
    const char* kinds;  // declaration kinds and variable types left, in order
    const char* log;
};

class CoreTaskDirections : public ::testing::TestWithParam<TaskCase> {};

// Flattens the task's declaration list into one string, so a single comparison covers how many
// declarations are left, their order and the type each signal took over.
TEST_P(CoreTaskDirections, MergeWithLaterRegistersAndVariables) {
    Design d(std::string("module m;\n  task t;\n") + GetParam().decls + "    begin end\n  endtask\nendmodule\n");
    auto* t = decl<VIR_TaskDeclaration>(d.module(), "t");
    ASSERT_NE(t, nullptr);
    std::string kinds;
    for (VIR_Declaration* x : *t->get_decl()) {
        kinds += std::string(kinds.empty() ? "" : " ") + VR_KIND_TEXT[x->get_kind()];
        if (auto* s = vir_cast<VIR_SignalDeclaration>(x)) kinds += std::string(":") + VR_VariableType_TEXT[s->get_var_type()];
    }
    EXPECT_EQ(kinds, GetParam().kinds);
    EXPECT_EQ(d.log, GetParam().log);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CoreTaskDirections,
    ::testing::Values(
        TaskCase{"    input a;\n    reg a;\n", "SignalDeclaration:VR_REG_VARIABLE", ""},
        TaskCase{"    input a;\n    integer a;\n", "SignalDeclaration:VR_INTEGER_VARIABLE", ""},
        TaskCase{"    reg a;\n    input a;\n", "RegisterDeclaration SignalDeclaration:VR_NONE_VARIABLE", ""},
        TaskCase{"    input a;\n    reg a;\n    integer a;\n", "SignalDeclaration:VR_INTEGER_VARIABLE", ""},
        TaskCase{"    input a;\n    output a;\n",
                 "SignalDeclaration:VR_NONE_VARIABLE SignalDeclaration:VR_NONE_VARIABLE",
                 "Error 2106 t.v 4:  a already has been declared in this scope.\n"},
        // Reported in the order of the first declaration of each pair.
        TaskCase{"    input a;\n    input b;\n    output b;\n    output a;\n",
                 "SignalDeclaration:VR_NONE_VARIABLE SignalDeclaration:VR_NONE_VARIABLE "
                 "SignalDeclaration:VR_NONE_VARIABLE SignalDeclaration:VR_NONE_VARIABLE",
                 "Error 2106 t.v 6:  a already has been declared in this scope.\n"
                 "Error 2106 t.v 5:  b already has been declared in this scope.\n"}));

TEST(CoreBehaviour, TasksFunctionsAndBlocksAsScopes) {
    Design d(
        "module m;\n"
        "  parameter W = 4;\n"
        "  task t;\n"
        "    begin end\n"
        "  endtask\n"
        "  function [W-1:0] f;\n"
        "    input [W-1:0] x;\n"
        "    f = x;\n"
        "  endfunction\n"
        "  initial begin end\n"
        "endmodule\n");
    ASSERT_EQ(d.errors, 0) << d.log;
    VIR_ModuleDeclaration* m = d.module();
    // The module seen as its block base, the type in which the scope links below are compared.
    VIRCodeGen_Block* ms = m;
    auto* t = decl<VIR_TaskDeclaration>(m, "t");
    ASSERT_NE(t->get_decl(), nullptr);
    // A task without declarations still owns an empty list, whereas the plain block inside it has
    // none at all, so code that walks declarations has to expect both forms.
    EXPECT_EQ(t->get_decl()->size(), 0u);
    EXPECT_EQ(first<VIR_BlockOfStatement>(t)->get_decls(), nullptr);
    auto* f = decl<VIR_FunctionDeclaration>(m, "f");
    EXPECT_EQ(f->get_function_module_ptr(), ms);
    EXPECT_EQ(f->get_module_ptr(), ms);
    // The return range lies in the scope around the function.
    EXPECT_EQ(vir_cast<VIR_Expression>(f->get_rmsb())->get_parent_block(), ms);
    // An assignment to the function's name binds to the function.
    EXPECT_EQ(assignment_to(f, "f")->get_lval()->get_target(), f);
    EXPECT_EQ(d.unlinked(), "");
    // Second prunes change nothing.
    t->prune();
    // Elaboration has already pruned the task and this block once; the repeated calls must leave
    // the empty list empty.
    first<VIR_BlockOfStatement>(m)->prune();
    EXPECT_EQ(t->get_decl()->size(), 0u);
}

TEST(CoreBehaviour, FunctionInAGenerateScopeHasNoModule) {
    Design d(
        "module m;\n"
        "  generate\n"
        "    begin : g\n"
        "      function f; input x; f = x; endfunction\n"
        "    end\n"
        "  endgenerate\n"
        "endmodule\n");
    // The lookup starts at the module yet finds a function nested in the generate block. It is
    // fully elaborated, but both module links stay null, unlike those of a function declared
    // directly in a module.
    auto* f = decl<VIR_FunctionDeclaration>(d.module(), "f");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->get_prune_state(), 2);
    EXPECT_EQ(f->get_function_module_ptr(), nullptr);
    EXPECT_EQ(f->get_module_ptr(), nullptr);
}

// Which statements of a process carry a link to it: "a" for an assignment to a, "@a" for a
// timing control holding it, "@*" for a timing control holding anything else.
std::string linked(VIR* process, VIR* from) {
    // Collects assignments and timing controls below from, then keeps those whose link is exactly
    // process. Each assignment looked at must have a plain identifier on its left, since its name
    // is read without a null check; new cases have to respect that.
    std::string s;
    for (VIR* x : find_all(from, [](VIR* n) {
             return vir_cast<VIR_BlockingAssignment>(n) || vir_cast<VIR_ProceduralTimingControl>(n);
         })) {
        VIR* p = nullptr;
        std::string name;
        if (auto* a = vir_cast<VIR_BlockingAssignment>(x)) {
            // The always link is preferred, the initial link is the fallback. The cast gives both
            // branches of the conditional one common type.
            p = a->get_always_ptr() ? static_cast<VIR*>(a->get_always_ptr()) : a->get_initial_ptr();
            name = text(vir_cast<VIR_IdExpression>(a->get_lval())->get_id());
        } else {
            auto* t = vir_cast<VIR_ProceduralTimingControl>(x);
            p = t->get_always_ptr() ? static_cast<VIR*>(t->get_always_ptr()) : t->get_initial_ptr();
            // Only the statement directly under the control counts: a block, an if or another
            // timing control there gives "@*".
            auto* held = vir_cast<VIR_BlockingAssignment>(t->get_st());
            name = "@" + (held ? text(vir_cast<VIR_IdExpression>(held->get_lval())->get_id()) : std::string("*"));
        }
        if (p == process) s += (s.empty() ? "" : " ") + name;
    }
    return s;
}

struct ProcessCase {
    const char* body;
    // Names in the order they are found, separated by spaces; empty when no statement is linked.
    const char* linked;
};

class CoreProcessLinks : public ::testing::TestWithParam<ProcessCase> {};

TEST_P(CoreProcessLinks, DirectStatementsOnly) {
    Design d(std::string("module m;\n  reg a, b, x, y, en, clk;\n  ") + GetParam().body + "\nendmodule\n");
    ASSERT_EQ(d.errors, 0) << d.log;
    // Takes a single process, so each body should contain just one.
    VIR* process = find_node(d.module(), [](VIR* n) { return vir_cast<VIR_Always>(n) || vir_cast<VIR_Initial>(n); });
    ASSERT_NE(process, nullptr);
    EXPECT_EQ(linked(process, process), GetParam().linked);
    EXPECT_EQ(d.unlinked(), "");
}

// Links pass through begin/end and event controls but stop at an if: in "@(en) if (en) x <= y" the
// control is linked and x is not. Under always, delays themselves are not linked, so "@(clk) #2 a
// = b" gives "@* a" without "@a". Under initial, a delayed assignment inside a block is linked
// together with its delay, while a delay that forms the whole body links nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, CoreProcessLinks,
    ::testing::Values(ProcessCase{"always @(posedge clk) a <= b;", "@a a"},
                      ProcessCase{"always @(posedge clk) begin a <= b; @(en) x <= y; end", "@* a @x x"},
                      ProcessCase{"always @(posedge clk) begin @(en) if (en) x <= y; end", "@* @*"},
                      ProcessCase{"always @(clk) #2 a = b;", "@* a"},
                      ProcessCase{"always begin a <= b; #5 if (en) x <= y; end", "a"},
                      ProcessCase{"always begin if (en) a <= b; end", ""},
                      ProcessCase{"always a = b;", "a"},
                      ProcessCase{"initial begin a = 0; #10 b = 1; end", "a @b b"},
                      ProcessCase{"initial a = 0;", "a"},
                      ProcessCase{"initial #10 a = 1;", ""}));

TEST(CoreBehaviour, StatementsResolveTheirNames) {
    Design d(
        "module m;\n"
        "  reg [1:0] s;\n"
        "  reg x;\n"
        "  event e;\n"
        "  task t; begin end endtask\n"
        "  always begin : blk\n"
        "    case (s)\n"
        "      2'd0: x = 1;\n"
        "      default: x = 0;\n"
        "    endcase\n"
        "    disable blk;\n"
        "    disable t;\n"
        "    $display(\"%d\", x);\n"
        "    -> e;\n"
        "    t;\n"
        "    wait (x) x = 0;\n"
        "    for (x = 0; x < 1; x = x + 1) x = 1;\n"
        "  end\n"
        "endmodule\n");
    ASSERT_EQ(d.errors, 0) << d.log;
    VIR_ModuleDeclaration* m = d.module();
    auto* blk = static_cast<VIR_BlockOfStatement*>(find_node(m, [](VIR* n) {
        auto* b = vir_cast<VIR_BlockOfStatement>(n);
        return b && text(b->get_blockid()) == "blk";
    }));
    // The indexes below rely on source order: first the disable of the block, then that of the
    // task.
    auto disables = find_all(m, [](VIR* n) { return vir_cast<VIR_DisableStatement>(n) != nullptr; });
    ASSERT_EQ(disables.size(), 2u);
    EXPECT_EQ(static_cast<VIR_DisableStatement*>(disables[0])->get_task_or_block()->get_target(), blk);
    EXPECT_EQ(static_cast<VIR_DisableStatement*>(disables[1])->get_task_or_block()->get_target(),
              decl<VIR_TaskDeclaration>(m, "t"));
    auto* item = first<VIR_CaseItem>(m);
    EXPECT_EQ(item->get_case_ptr(), first<VIR_CaseStatement>(m));
    EXPECT_EQ(vir_cast<VIR_IdExpression>(first<VIR_CaseStatement>(m)->get_selector())->get_declaration(),
              decl<VIR_RegisterDeclaration>(m, "s"));
    // The system task comes before the enable of t in the source, so it is the first one found;
    // the assertion on the next line confirms it.
    auto* display = first<VIR_TaskEnable>(m);
    ASSERT_TRUE(display->get_is_system());
    // A system task's name binds to no declaration, yet its arguments are resolved like other
    // expressions.
    EXPECT_EQ(vir_cast<VIR_IdExpression>(display->get_name())->get_declaration(), nullptr);
    EXPECT_EQ(ref(display, "x")->get_declaration(), decl<VIR_RegisterDeclaration>(m, "x"));
    EXPECT_EQ(display->get_module_ptr(), static_cast<VIRCodeGen_Block*>(m));
    EXPECT_EQ(d.unlinked(), "");
}

TEST(CoreBehaviour, UnresolvedNamesAreReportedOnceInOrder) {
    Design d(
        "module m;\n"
        "  wire w;\n"
        "  assign #(d1, d2, d3) w = 1'b0;\n"
        "  initial @(e1 or e2) q = 1;\n"
        "endmodule\n");
    // Comparing the whole log fixes both count and order: the three delays are reported from last
    // to first, while the event names run left to right and come before the target of the
    // statement they control.
    EXPECT_EQ(d.log,
              "Error 2001 t.v 3: Identifier : d3 reference is not found!\n"
              "Error 2001 t.v 3: Identifier : d2 reference is not found!\n"
              "Error 2001 t.v 3: Identifier : d1 reference is not found!\n"
              "Error 2001 t.v 4: Identifier : e1 reference is not found!\n"
              "Error 2001 t.v 4: Identifier : e2 reference is not found!\n"
              "Error 2001 t.v 4: Identifier : q reference is not found!\n");
    // The event controls are elaborated all the same, with their module link.
    for (VIR* e : find_all(d.module(), [](VIR* n) { return vir_cast<VIR_EventControl>(n) != nullptr; })) {
        EXPECT_EQ(e->get_prune_state(), 2);
        EXPECT_EQ(static_cast<VIR_EventControl*>(e)->get_module_ptr(), static_cast<VIRCodeGen_Block*>(d.module()));
    }
}

// The two links of an event control differ inside a task: the module link skips the task and names
// the enclosing module, while the parent block is the task itself, the nearest scope.
TEST(CoreBehaviour, EventControlInATaskBelongsToTheModule) {
    Design d("module m;\n  reg clk, x;\n  task t; @(posedge clk) x = 1; endtask\nendmodule\n");
    ASSERT_EQ(d.errors, 0) << d.log;
    auto* ev = first<VIR_EventControl>(d.module());
    EXPECT_EQ(ev->get_module_ptr(), static_cast<VIRCodeGen_Block*>(d.module()));
    EXPECT_EQ(ev->get_parent_block(), static_cast<VIRCodeGen_Block*>(decl<VIR_TaskDeclaration>(d.module(), "t")));
}

}  // namespace
