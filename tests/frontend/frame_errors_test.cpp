#include <gtest/gtest.h>

#include <string>

#include "frame_parse.h"

namespace {

using frame_test::Parsed;

#define E(code, msg) "Error " #code " t.v 1: " msg "\n"

// Every error row has its fixture in recovery_table_test.cpp; these are the cases around them.

TEST(FrameSyntaxErrors, NearExpressionMessageHoldsTheWholeToken) {
    // The token text in message 2526 is printed whole, however long.
    const std::string text(300, 'x');
    Parsed p("module m; parameter P = (-\"" + text + "\"); endmodule");
    EXPECT_EQ(p.log, "Error 2526 t.v 1: Syntax error occured on near expression specification " + text + ".\n");
}

TEST(FrameSyntaxErrors, FailedParseWithoutMessageLogsTheGeneralError) {
    // An empty text has no marker, hence no position; the parse fails with no root.
    Parsed empty("", false);
    EXPECT_EQ(empty.log, "Error 2632 General syntax error ocurred!\n");
    EXPECT_EQ(empty.root(), nullptr);
    EXPECT_EQ(empty.errors, 1);
    // Recovery that runs into the end of the input: the failure is still reported. The ';'
    // after `{a, b` is found in the state after the last expression, which takes the error
    // for the expression list's own error production (comma missing); that production still
    // needs an expression, so every later token is dropped up to the end.
    Parsed cut("module m; parameter P = {a, b; endmodule");
    EXPECT_NE(cut.result, 0);
    EXPECT_EQ(cut.log, E(2632, "General syntax error ocurred!"));
}

TEST(FrameSyntaxErrors, OneDiagnosticForSeveralBadTokens) {
    // Once recovery has run, tokens that still do not fit are dropped one by one in the same
    // state: the error is logged once, and the engine writes one line.
    Parsed p("module m; parameter P = 1 2 3 4; parameter 5 6 ; endmodule");
    EXPECT_EQ(p.log, E(2527, "';' expected at the end of parameter declaration.")
                         E(2557, "Syntax error occured on parameter declaration."));
    // The second error comes before three tokens have been shifted: one engine line for both.
    EXPECT_EQ(p.stderr_text, "syntax error\n");
    // The declaration recovered by its ';' stays in the tree; the second one is empty.
    ASSERT_NE(p.module(), nullptr);
    EXPECT_EQ(p.module()->get_other_items()->size(), 1u);
}

TEST(FrameSyntaxErrors, RecoveryThatEndsWhereItStartedDoesNotLoop) {
    // After `config c;` a design statement must follow: each token is reported once and
    // dropped, and the parse ends at the end of the input.
    Parsed p("config c; module m; endmodule");
    std::string expected;
    for (int i = 0; i < 5; ++i) expected += E(2527, "';' expected.");
    EXPECT_EQ(p.log, expected);
    EXPECT_EQ(p.root(), nullptr);
}

TEST(FrameSyntaxErrors, ErrorsAreLoggedAtTheirLine) {
    Parsed p("module m;\nparameter P = 1;\nparameter Q = 2\nendmodule");
    EXPECT_EQ(p.log, "Error 2527 t.v 4: ';' expected at the end of parameter declaration.\n");
    // What was parsed stays in the tree, which is released without leaks.
    ASSERT_NE(p.module(), nullptr);
    EXPECT_EQ(p.module()->get_other_items()->size(), 2u);
}

}  // namespace

namespace {

// Recovery as the engine runs it, on statements: a missing token is reported where the
// parser noticed it, and parsing goes on with nothing lost.
TEST(FrameRecovery, MissingTokensInStatements) {
    // ';' missing at the end of a statement: reported at the line of the next one, which is
    // then parsed as usual.
    Parsed semi("module m;\nreg x, y;\ninitial begin\nx = 1\ny = 2;\nend\nendmodule");
    EXPECT_EQ(semi.log, "Error 2527 t.v 5: ';' expected at the end of statement.\n");
    EXPECT_EQ(semi.stderr_text, "syntax error\n");

    Parsed end("module m;\nreg x;\ninitial begin\nx = 1;\nendmodule");
    EXPECT_EQ(end.log, "Error 2532 t.v 5: 'end' expected at the end of sequential block.\n");

    Parsed lparen("module m;\nreg x, y;\nalways @(x) if x) y = 1;\nendmodule");
    EXPECT_EQ(lparen.log, "Error 2550 t.v 3: '(' expected in conditional statement after keyword 'if'.\n");
}

TEST(FrameRecovery, ListsKeepWhatCameBeforeTheError) {
    Parsed p("module m;\nwire a, b, c, d;\nassign a = b c = d;\nendmodule");
    EXPECT_EQ(p.log, "Error 2736 t.v 3: Syntax error occured on net assignment list. comma is missing.\n");
    ASSERT_NE(p.module(), nullptr);
    // The net declaration, then the assignment of a.
    ASSERT_EQ(p.module()->get_other_items()->size(), 2u);
    VIR* assigns = p.item(1);
    ASSERT_EQ(assigns->get_kind(), VR_LIST_KIND);
    EXPECT_EQ(assigns->list_size(), 1u);
}

TEST(FrameRecovery, StackOverflowMessage) {
    verilog_parser p;
    ::testing::internal::CaptureStderr();
    p.engine_error("memory exhausted");
    p.engine_error("syntax error");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "yacc stack overflow\nsyntax error\n");
}

}  // namespace
