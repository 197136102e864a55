// Syntax errors of the declaration, task and function, and statement rules: each one-line
// input reports exactly its construct's code and text at its line, and parsing goes on.
#include <gtest/gtest.h>

#include <string>

#include "frame_parse.h"

namespace {

using frame_test::Parsed;

struct Fixture {
    const char* text;
    const char* log;  // every logged line, in order
};

void expect_logs(const Fixture* fixtures, size_t n) {
    for (size_t i = 0; i < n; ++i) {
        Parsed p(fixtures[i].text);
        EXPECT_EQ(p.log, fixtures[i].log) << fixtures[i].text;
        EXPECT_NE(p.stderr_text.find("syntax error\n"), std::string::npos) << fixtures[i].text;
    }
}

#define E(code, msg) "Error " #code " t.v 1: " msg "\n"

TEST(BehaviourSyntaxErrors, Declarations) {
    const Fixture fixtures[] = {
        {"module m; time 3 a; endmodule", E(2561, "Syntax error occured on time declaration.")},
        {"module m; wire 3 a; endmodule", E(2562, "Syntax error occured on net declaration.")},
        {"module m; wire signed 3 a = 1; endmodule", E(2562, "Syntax error occured on net declaration.")},
        {"module m; wire a = 1 b = 2; endmodule",
         E(2563, "Syntax error occured on list of net declaration and assignment, comma is missing.")},
        {"module m; wire (strong0 weak1) w = x; endmodule",
         E(2567, "Syntax error occured on drive strength specification, comma is missing.")},
        {"module m; wire (highz0 pull1) w = x; endmodule",
         E(2567, "Syntax error occured on drive strength specification, comma is missing.")},
        {"module m; wire #[3) a; endmodule", E(2569, "Syntax error occured on delay specification, '(' is missing.")},
        {"module m; wire #] 3, 4, 5) a; endmodule",
         E(2569, "Syntax error occured on delay specification, '(' is missing.")},
        {"module m; initial #] 3) x = 1; endmodule",
         E(2569, "Syntax error occured on delay specification, '(' is missing.")},
        {"module m; reg 3 a; endmodule", E(2570, "Syntax error occured on register declaration.")},
        {"module m; integer 3 a; endmodule", E(2571, "Syntax error occured on integer declaration.")},
        {"module m; reg a b; endmodule", E(2572, "Syntax error occured on list of identifiers, comma is missing.")},
        {"module m; event a b; endmodule", E(2572, "Syntax error occured on list of identifiers, comma is missing.")},
        {"module m; real 3 a; endmodule", E(2573, "Syntax error occured on real declaration, 'real' is missing.")},
        {"module m; event 3 a; endmodule", E(2574, "Syntax error occured on event declaration.")},
        {"module m; genvar 3 g; endmodule", E(2574, "Syntax error occured on genvar declaration.")},
        {"module m; realtime 3 a; endmodule", E(2575, "Syntax error occured on real time declaration.")},
        {"module m; wire (bogus, weak1) w = x; endmodule",
         E(2508, "zero strength is either 'supply0' or 'strong0' or 'pull0' or 'weak0'.")},
        {"module m; trireg 5 t; endmodule", E(2509, "charge strength is either 'small' or 'medium' or 'large'.")},
        {"module m; input 5 a; endmodule", E(2510, "net type is either 'wire' or 'tri' or 'large'.")},
    };
    expect_logs(fixtures, std::size(fixtures));
}

TEST(BehaviourSyntaxErrors, TasksAndFunctions) {
    const Fixture fixtures[] = {
        {"module m; task t(input 5 a); x = 1; endtask endmodule",
         E(2507, "Syntax error occured on type specification.")},
        {"module m; 5 f; x = 1; endfunction endmodule",
         E(2565, "Syntax error occured on function declaration, 'function' is missing.")},
        {"module m; function f; input a; ] x = 1; endfunction endmodule",
         E(2565, "Syntax error occured on function declaration")},
        {"module m; function f(input a); ] x = 1; endfunction endmodule",
         E(2565, "Syntax error occured on item declaration")},
        {"module m; task 5 t; x = 1; endtask endmodule",
         E(2566, "Syntax error occured on task declaration, 'task' is missing.")},
        {"module m; task t; ] x = 1; endtask endmodule", E(2566, "Syntax error occured on task item declaration.")},
    };
    expect_logs(fixtures, std::size(fixtures));
}

TEST(BehaviourSyntaxErrors, ProcessesAndContinuousAssignments) {
    const Fixture fixtures[] = {
        {"module m; assign 5; endmodule",
         E(2588, "Syntax error occured on continuous assignment, possible miss of 'assign'.")},
        {"module m; assign a = b c = d; endmodule",
         E(2736, "Syntax error occured on net assignment list. comma is missing.")},
        {"module m; initial 5 x = 1; endmodule",
         E(2589, "Syntax error occured on initial statement, 'initial' is missing.")},
        {"module m; always 5 x = 1; endmodule", E(2590, "Syntax error occured on always statement.")},
    };
    expect_logs(fixtures, std::size(fixtures));
}

TEST(BehaviourSyntaxErrors, Statements) {
    const Fixture fixtures[] = {
        {"module m; always @(posedge) x = 1; endmodule",
         E(2516, "Syntax error occured on event expression specification.")},
        {"module m; initial -> 5 e; endmodule", E(2555, "Syntax error occured on event trigger specification.")},
        {"module m; initial if ] (x) y = 1; endmodule", E(2591, "Syntax error occured on conditional statement.")},
        {"module m; initial if ] (x) y = 1; else y = 2; endmodule",
         E(2591, "Syntax error occured on conditional statement.")},
        {"module m; initial x 5; endmodule",
         E(2593, "Syntax error occured on non-blocking assignment. '=>' is missing.")},
        {"module m; initial assign 5 x = 1; endmodule",
         E(2594, "Syntax error occured on procedural continuous assignment.")},
        {"module m; initial deassign 5 x; endmodule",
         E(2595, "Syntax error occured on procedural continuous assignment.")},
        {"module m; initial force 5 x = 1; endmodule",
         E(2596, "Syntax error occured on procedural continuous assignment.")},
        {"module m; initial release 5 x; endmodule",
         E(2597, "Syntax error occured on procedural continuous assignment.")},
        {"module m; initial @ ; endmodule", E(2599, "Syntax error occured on event control.")},
        {"module m; initial case ] (x) 1: y = 1; endcase endmodule",
         E(2601, "Syntax error occured on case statement.")},
        {"module m; initial casez ] (x) 1: y = 1; endcase endmodule",
         E(2601, "Syntax error occured on case statement.")},
        {"module m; initial casex ] (x) 1: y = 1; endcase endmodule",
         E(2601, "Syntax error occured on case statement.")},
        {"module m; initial case (x) 1 ) y = 1; endcase endmodule",
         E(2604, "Syntax error occured on case item. ':' is missing.")},
        {"module m; initial case (x) default => y = 1; endcase endmodule",
         E(2604, "Syntax error occured on case item. ':' is missing.")},
        {"module m; initial forever 5 x = 1; endmodule", E(2606, "Syntax error occured on loop statement.")},
        {"module m; initial repeat ] (x) y = 1; endmodule", E(2607, "Syntax error occured on loop statement.")},
        {"module m; initial while ] (x) y = 1; endmodule", E(2608, "Syntax error occured on loop statement.")},
        {"module m; initial for 5 (i = 0; i < 2; i = i + 1) y = 1; endmodule",
         E(2609, "Syntax error occured on loop statement.")},
        {"module m; initial disable 5 x; endmodule", E(2610, "Syntax error occured on disable statement.")},
        {"module m; initial begin : if (x) y = 1; end endmodule",
         E(2612, "Syntax error occured on sequential block.")},
        {"module m; initial fork : if (x) y = 1; join endmodule", E(2614, "Syntax error occured on parallel block.")},
        {"module m; initial t a, b); endmodule", E(2615, "Syntax error occured on task enable. '(' is missing.")},
        {"module m; initial $ ; endmodule", E(2629, "Syntax error occured on system task call.")},
        {"module m; initial wait ] (x) y = 1; endmodule", E(2631, "Syntax error occured on wait statement.")},
    };
    expect_logs(fixtures, std::size(fixtures));
}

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
