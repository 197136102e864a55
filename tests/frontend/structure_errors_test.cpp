// Syntax errors of the structural rules beyond the table of recovery_table_test.cpp: operator
// checks that leave the parse alone, and empty connections that are no errors.
#include <gtest/gtest.h>

#include <string>

#include "frame_parse.h"

namespace {

using frame_test::Parsed;

#define E(code, msg) "Error " #code " t.v 1: " msg "\n"

// Operators where the grammar wants another one: reported, with no effect on the parse.
TEST(StructureSyntaxErrors, OperatorChecksDoNotDisturbTheParse) {
    for (const char* text : {"module m; specify (a &=> b) = 1; endspecify endmodule",
                             "module m; specify $hold(posedge clk &&& en < 1, d, 1); endspecify endmodule"}) {
        Parsed p(text);
        EXPECT_EQ(p.log, E(2518, "'+' or '-' is required.")) << text;
        EXPECT_EQ(p.stderr_text, "") << text;
        EXPECT_EQ(p.result, 0) << text;
    }
}

// Empty ordered connections, at the start or between commas, are accepted without a log line.
TEST(StructureSyntaxErrors, EmptyConnectionsAreNotLogged) {
    Parsed p("module m; n u1(a, , b); n u2(, a); endmodule");
    EXPECT_EQ(p.log, "");
    EXPECT_EQ(p.errors, 0);
    EXPECT_EQ(p.result, 0);
}

}  // namespace
