// Syntax errors of the declaration, task and function, and statement rules beyond the table of
// recovery_table_test.cpp: the line an error is reported at, what recovery keeps, and errors
// at the end of the input.
#include <gtest/gtest.h>

#include <string>

#include "frame_parse.h"

namespace {

using frame_test::Parsed;

#define E(code, msg) "Error " #code " t.v 1: " msg "\n"

// The always error is reported at the line of its keyword; the others at the line reached.
TEST(BehaviourSyntaxErrors, AlwaysErrorAtTheKeywordLine) {
    Parsed always("module m;\n  always\n\n    5 x = 1;\nendmodule\n");
    EXPECT_EQ(always.log, "Error 2590 t.v 2: Syntax error occured on always statement.\n");
    Parsed initial("module m;\n  initial\n\n    5 x = 1;\nendmodule\n");
    EXPECT_EQ(initial.log, "Error 2589 t.v 4: Syntax error occured on initial statement, 'initial' is missing.\n");
}

// A missing ';' is reported once and the next statement is parsed as if it had been there.
TEST(BehaviourSyntaxErrors, RecoveryKeepsWhatFollows) {
    Parsed p("module m;\n  reg x, y;\n  initial begin\n    x = 1\n    y = 2;\n  end\nendmodule\n");
    EXPECT_EQ(p.log, "Error 2527 t.v 5: ';' expected at the end of statement.\n");
    ASSERT_TRUE(p.module());
}

// Error rules that end recovery and drop the token do not loop at the end of the input.
TEST(BehaviourSyntaxErrors, EndOfInputInsideAnErrorEnds) {
    for (const char* text : {"module m; 5 a;", "module m; function f; input a; ] ", "module m; task t; 5",
                             "module m; function f(input a); 5", "module m; function signed 5 f; endfunction"}) {
        Parsed p(text);
        EXPECT_GE(p.errors, 1) << text;
    }
}

// A labelled case item whose labels an error left empty stays a labelled item.
TEST(BehaviourSyntaxErrors, CaseItemWithBrokenLabels) {
    Parsed p("module m; initial case (x) 1 2: y = 1; endcase endmodule");
    EXPECT_EQ(p.log, E(2627, "Syntax error occured on expression list. comma is missing."));
    auto* init = vir_cast<VIR_Initial>(p.item(0));
    ASSERT_NE(init, nullptr);
    auto* c = vir_cast<VIR_CaseStatement>(init->get_st());
    ASSERT_NE(c, nullptr);
    ASSERT_EQ(c->get_items()->size(), 1u);
    EXPECT_FALSE((*c->get_items())[0]->get_is_default());
    EXPECT_NE((*c->get_items())[0]->get_st(), nullptr);
}

}  // namespace
