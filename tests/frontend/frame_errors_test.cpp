#include <gtest/gtest.h>

#include <string>

#include "frame_parse.h"

namespace {

using frame_test::Parsed;

size_t count_of(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t pos = text.find(what); pos != std::string::npos; pos = text.find(what, pos + 1)) ++n;
    return n;
}

struct Fixture {
    const char* text;
    const char* log;  // every logged line, in order
};

void expect_logs(const Fixture* fixtures, size_t n) {
    for (size_t i = 0; i < n; ++i) {
        Parsed p(fixtures[i].text);
        EXPECT_EQ(p.log, fixtures[i].log) << fixtures[i].text;
        // The engine's own line goes to standard error only, never to the log.
        EXPECT_GE(count_of(p.stderr_text, "syntax error\n"), 1u) << fixtures[i].text;
    }
}

#define E(code, msg) "Error " #code " t.v 1: " msg "\n"

TEST(FrameSyntaxErrors, ConstructsOfModulesAndSourceText) {
    const Fixture fixtures[] = {
        {"foo", E(2501, "'module' or 'macromodule' expected.")},
        {"module a; endmodule modul b; endmodule", E(2501, "'module' or 'macromodule' expected.")},
        {"module m(a, ); endmodule", E(2502, "Syntax error occured on port declaration.")},
        {"module m; defparam = 1; endmodule", E(2506, "Syntax error occured on parameter Overriding.")},
        {"module m; parameter P = 1, = 2; endmodule", E(2506, "Syntax error occured on parameter assignment.")},
        {"module m; = b.c = 1; endmodule",
         E(2556, "Syntax error occured on parameter definition, 'defparam' is missing.")},
        {"module m; parameter ; endmodule", E(2557, "Syntax error occured on parameter declaration.")},
        {"module m; localparam ; endmodule", E(2557, "Syntax error occured on localparam declaration.")},
    };
    expect_logs(fixtures, std::size(fixtures));
}

TEST(FrameSyntaxErrors, Directives) {
    const Fixture fixtures[] = {
        {"`timescale foo", E(2528, "error in time scale directive specification.")},
        {"`line x", E(2528, "error in line directive specification.")},
        {"`unconnected_drive foo", E(2528, "error in unconnected_drive directive specification.")},
        {"` foo module m; endmodule", E(2528, "error in directive specification.")},
    };
    expect_logs(fixtures, std::size(fixtures));
    // An unknown time unit is reported without an engine error.
    Parsed p("`timescale 1 s / 1 ps");
    EXPECT_EQ(p.log, E(2503, "time unit is either 'PS' or 'US' or 'NS' or 'MS' or 'SEC'."));
    EXPECT_EQ(p.stderr_text, "");
}

TEST(FrameSyntaxErrors, Expressions) {
    const Fixture fixtures[] = {
        {"module m; parameter P = (); endmodule", E(2526, "Syntax error occured on near expression specification ).")},
        {"module m; parameter P = v[1 2]; endmodule",
         E(2548, "':' or '+:' or '-:' expected in identifier's range specification.")},
        {"module m; parameter P = f(1 2); endmodule",
         E(2627, "Syntax error occured on expression list. comma is missing.")},
        {"module m; parameter P = {b, 2{a}}; endmodule",
         E(2627, "Syntax error occured on expression list. comma is missing.")},
        {"module m; parameter P = {1 2}; endmodule",
         E(2628, "Syntax error occured on multiple conctenation. '[' is missing.")
             E(2534, "'{' expected at the end of concatenation.")},
        // A name before a token that cannot follow it: the call's '(' is missing.
        {"module m; parameter P = f input a); endmodule",
         E(2629, "Syntax error occured on function call. '(' is missing.")},
        {"module m; parameter P = $f input a); endmodule",
         E(2629, "Syntax error occured on function call. '(' is missing.")},
        {"module m; parameter P = $ 5; endmodule",
         E(2629, "Syntax error occured on system function call.")
             E(2527, "';' expected at the end of parameter declaration.")},
        {"module m; parameter P = a ? b c; endmodule", E(2548, "':' expected in expression.")},
        {"module m; parameter P = (1 : input 2 : 3); endmodule",
         E(2548, "':' expected in minimum-typical-maximum expression after the first expression.")},
        {"module m; parameter P = (1 : 2 3); endmodule",
         E(2548, "':' expected in minimum-typical-maximum expression after the second expression.")},
        {"module m; parameter P = (a; endmodule", E(2551, "')' expected after minimum-typical-maximum expression.")},
    };
    expect_logs(fixtures, std::size(fixtures));

    // The token text in message 2526 is printed whole, however long.
    const std::string text(300, 'x');
    Parsed p("module m; parameter P = (-\"" + text + "\"); endmodule");
    EXPECT_EQ(p.log, "Error 2526 t.v 1: Syntax error occured on near expression specification " + text + ".\n");
}

TEST(FrameSyntaxErrors, RecoverySymbolsOfTheseRules) {
    const Fixture fixtures[] = {
        {"config c design x; endconfig module m; endmodule", E(2527, "';' expected.")},
        {"module m endmodule", E(2527, "';' expected at the end of module declaration.")},
        {"module m; defparam a = 1 endmodule", E(2527, "';' expected at the end of parameter override.")},
        {"module m; parameter P = 1 endmodule", E(2527, "';' expected at the end of parameter declaration.")},
        {"module m; input a endmodule", E(2527, "';' expected at the end of input declaration.")},
        {"module m; output a endmodule", E(2527, "';' expected at the end of output declaration.")},
        {"module m; inout a endmodule", E(2527, "';' expected at the end of inout declaration.")},
        {"module m; defparam a 1; endmodule", E(2530, "'=' expected in parameter overriding.")},
        {"module m; parameter P 1; endmodule", E(2530, "'=' expected in parameter assignment.")},
        {"module m(a b); endmodule", E(2549, "',' expected in port list.")},
        {"module m #(parameter A = 1 parameter B = 2) (); endmodule", E(2549, "',' expected in port list.")},
        {"module m(a, ;); endmodule", E(2529, "'.' expected in port declaration.")},
        {"module m(.x(a b)); endmodule",
         E(2551, "')' expected at the end of hierarchical port specification.")
             E(2527, "';' expected at the end of module declaration.")},
        {"module m(.x a); endmodule",
         E(2550, "'(' expected in port declaration.") E(2549, "',' expected in port list.")},
        {"module m; input [3:0 a; endmodule", E(2553, "']' expected at the end of range specification.")},
        {"module m; input [3 0] a; endmodule",
         E(2548, "':' expected in range specification.") E(2553, "']' expected at the end of range specification.")},
    };
    expect_logs(fixtures, std::size(fixtures));
}

TEST(FrameSyntaxErrors, FailedParseWithoutMessageLogsTheGeneralError) {
    // An empty text has no marker, hence no position; the parse fails with no root.
    Parsed empty("", false);
    EXPECT_EQ(empty.log, "Error 2632 General syntax error ocurred!\n");
    EXPECT_EQ(empty.root(), nullptr);
    EXPECT_EQ(empty.errors, 1);
    // Recovery that runs into the end of the input: the failure is still reported.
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
