// Names in a declaration's own range, and values or widths defined through themselves.
#include <gtest/gtest.h>

#include <string>

#include "elab_fixture.h"

namespace {

using namespace elab_test;

// The name being declared is not visible in its own range or dimensions: the lookup goes on
// past it, into the enclosing scopes.
TEST(CoreDefinitions, OwnRangeReadsTheEnclosingName) {
    Design d(
        "module m;\n"
        "  localparam w = 8;\n"
        "  parameter n = 3;\n"
        "  function [w-1:0] copy;\n"
        "    input [w-1:0] w;\n"
        "    copy = w;\n"
        "  endfunction\n"
        "  task show;\n"
        "    input [n:0] n;\n"
        "    reg [7:0] r [0:n];\n"
        "    r[0] = n;\n"
        "  endtask\n"
        "  initial begin : b\n"
        "    reg [w:0] w;\n"
        "    reg [3:0] s = s + 1;\n"
        "  end\n"
        "endmodule\n");
    // This has to stop the test, since the checks below dereference nodes that a failed
    // elaboration may not have linked.
    ASSERT_EQ(d.errors, 0) << d.log;
    VIR_ModuleDeclaration* m = d.module();
    // The text declares w three times (localparam, function input, block register) and n twice.
    // The node type given to decl tells them apart, so these two are the module's parameters.
    auto* w = decl<VIR_ParameterDeclaration>(m, "w");
    auto* n = decl<VIR_ParameterDeclaration>(m, "n");
    EXPECT_EQ(ref(m, "w", 5)->get_declaration(), w);   // input [w-1:0] w
    // Only one line after its range read the parameter, the same name gives the input: the hiding
    // lasts for the range, not for the rest of the function.
    EXPECT_EQ(ref(m, "w", 6)->get_declaration(), decl<VIR_SignalDeclaration>(m, "w"));  // copy = w
    EXPECT_EQ(ref(m, "n", 9)->get_declaration(), n);   // input [n:0] n
    EXPECT_EQ(ref(m, "n", 10)->get_declaration(), decl<VIR_SignalDeclaration>(m, "n"));  // r [0:n]: the input
    EXPECT_EQ(ref(m, "w", 14)->get_declaration(), w);  // reg [w:0] w in a named block
    // A starting value is no range: it reads the register it starts.
    EXPECT_EQ(ref(m, "s", 15)->get_declaration(), decl<VIR_RegisterDeclaration>(m, "s"));
    // The hidden name is visible again afterwards.
    EXPECT_FALSE(decl<VIR_SignalDeclaration>(m, "w")->get_name()->in_own_range);
}

TEST(CoreDefinitions, OwnRangeWithNothingAroundIsNotFound) {
    // Each name occurs in its own range or dimension with nothing of that name outside, so the
    // outward lookup ends empty. The lines cover a net range, a memory dimension, a localparam
    // range and a function's result range.
    Design d(
        "module m;\n"
        "  wire [w:0] w;\n"
        "  reg [7:0] mem [0:mem];\n"
        "  localparam [L:0] L = 3;\n"
        "  function [f:0] f; input a; f = a; endfunction\n"
        "endmodule\n");
    EXPECT_EQ(d.log,
              "Error 2001 t.v 2: Identifier : w reference is not found!\n"
              "Error 2001 t.v 3: Identifier : mem reference is not found!\n"
              "Error 2001 t.v 4: Identifier : L reference is not found!\n"
              "Error 2001 t.v 5: Identifier : f reference is not found!\n");
}

// One design and the exact log it must give; an empty log means that the design has no cycle.
struct CycleCase {
    // Becomes the suffix of the generated test name, so it must be unique in the list and hold
    // only letters, digits and underscores.
    const char* name;
    const char* text;
    const char* log;  // what elaboration reports
};

class Cycles : public ::testing::TestWithParam<CycleCase> {};

TEST_P(Cycles, AreReportedOnceAndOthersAreNot) {
    Design d(GetParam().text);
    // Comparing the whole log, not searching it, is what proves "once": a second message from
    // another member of the same cycle would fail the case.
    EXPECT_EQ(d.log, GetParam().log);
}

INSTANTIATE_TEST_SUITE_P(
    CoreDefinitions, Cycles,
    ::testing::Values(
        CycleCase{"itself", "module m; parameter P = P + 6; endmodule\n",
                  "Error 2002 t.v 1: Recursive definition of \"P\"!\n"},
        CycleCase{"two_parameters", "module m;\nparameter A = B + 1;\nparameter B = A * 2;\nlocalparam C = A;\nendmodule\n",
                  "Error 2002 t.v 2: Recursive definition of \"A\"!\n"},
        CycleCase{"through_ranges", "module m;\nparameter [B:0] A = 1;\nparameter [A:0] B = 1;\nendmodule\n",
                  "Error 2002 t.v 2: Recursive definition of \"A\"!\n"},
        CycleCase{"local_in_a_block", "module m; initial begin : b localparam K = K; end endmodule\n",
                  "Error 2002 t.v 1: Recursive definition of \"K\"!\n"},
        CycleCase{"function_result", "module m;\nparameter P = f(1);\nfunction [P:0] f; input a; f = a; endfunction\nendmodule\n",
                  "Error 2002 t.v 2: Recursive definition of \"P\"!\n"},
        CycleCase{"net_range", "module m;\nwire [P:0] w;\nparameter P = w;\nendmodule\n",
                  "Error 2002 t.v 3: Recursive definition of \"P\"!\n"},
        CycleCase{"instance_value", "module sub; parameter P = 1; endmodule\nmodule m;\nparameter T = u.P;\nsub #(.P(T)) u();\nendmodule\n",
                  "Error 2002 t.v 3: Recursive definition of \"T\"!\n"},
        CycleCase{"ordered_value", "module sub; parameter P = 1; endmodule\nmodule m;\nparameter T = u.P;\nsub #(T) u();\nendmodule\n",
                  "Error 2002 t.v 3: Recursive definition of \"T\"!\n"},
        CycleCase{"defparam", "module sub; parameter P = 1; endmodule\nmodule m;\nparameter T = u.P + 1;\nsub u();\ndefparam u.P = T;\nendmodule\n",
                  "Error 2002 t.v 3: Recursive definition of \"T\"!\n"},
        CycleCase{"value_naming_itself", "module sub; parameter P = 1; endmodule\nmodule m; sub #(.P(u.P)) u(); endmodule\n",
                  "Error 2002 t.v 1: Recursive definition of \"P\"!\n"},
        CycleCase{"two_levels",
                  "module leaf; parameter P = 1; endmodule\n"
                  "module mid; parameter Q = 1; leaf #(.P(Q)) v(); endmodule\n"
                  "module m;\nparameter T = u.v.P;\nmid #(.Q(T)) u();\nendmodule\n",
                  "Error 2002 t.v 4: Recursive definition of \"T\"!\n"},
        CycleCase{"default_through_instance",
                  "module sub; parameter P = u.P; sub u(); endmodule\n",
                  "Error 2002 t.v 1: Recursive definition of \"P\"!\n"
                  "Error 2010 t.v 1: Recursive Instantiation not allowed!\n"},
        // No cycles: values of other instances, a default that names another parameter, a
        // starting value, a path whose values come from elsewhere.
        CycleCase{"values_of_other_instances",
                  "module sub; parameter P = 1, Q = P + 1; endmodule\n"
                  "module m;\nsub #(.P(2)) u1();\nsub #(.P(u1.Q + 1)) u2();\nparameter T = u2.Q;\nreg [3:0] r = r + T;\nendmodule\n",
                  ""},
        CycleCase{"two_levels_without_cycle",
                  "module leaf; parameter P = 1; endmodule\n"
                  "module mid; parameter Q = 1, R = 2; leaf #(.P(Q)) v(); endmodule\n"
                  "module m;\nparameter T = u.v.P;\nmid #(.Q(5), .R(T)) u();\nendmodule\n",
                  ""}),
    [](const ::testing::TestParamInfo<CycleCase>& info) { return std::string(info.param.name); });

}  // namespace
