// Continuous assignments and nets declared with a driver: their processes, registrations and
// bodies, the groups the module folds into one process, and the nets written by several.
#include "gen/gen.h"
#include "gen_fixture.h"

namespace {

using gen_test::body_of;
using gen_test::Design;
using gen_test::header_of;
using gen_test::Options;

bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The module class and body of a module `m` with the given ports and items.
struct Generated {
    Generated(const std::string& ports, const std::string& items)
        : design("module m(" + ports + ");\n" + items + "\nendmodule"), header(header_of(design, "m")),
          body(body_of(design, "m")) {}
    // Must stay declared ahead of the two strings: members are initialised in declaration order,
    // and both strings are produced from the design.
    Design design;
    std::string header;
    std::string body;
};

// One row of the table: the items placed in the module, the delay setting, and what the generated
// text must then show.
struct ProcessCase {
    const char* items;
    bool honour_delays;
    const char* name;   // the process
    bool sensitive;     // a sensitive line follows its registration
    const char* timed;  // the value and times handed to its timer; null for none
};

class AssignProcess : public ::testing::TestWithParam<ProcessCase> {};

// The expected process is always an SC_METHOD, delayed or not. A delay that is honoured adds an
// 8-bit inertial timer member, its event at the end of the sensitivity list, and an early return
// at the top of the body.
TEST_P(AssignProcess, IsAMethodThatAnHonouredDelayTimes) {
    const ProcessCase& c = GetParam();
    // Set before the module is built, because the constructor below already generates the text.
    Options o;
    o.settings.honour_delays = c.honour_delays;
    Generated g("input [7:0] a, input [7:0] b, output [7:0] y", c.items);
    const std::string registration = "\n\t\tSC_METHOD(" + std::string(c.name) + ");\n";
    const std::string timer = std::string(c.name) + "_due";
    EXPECT_TRUE(has(g.header, registration)) << g.header;
    // Appending to the registration requires the sensitive line to follow it directly, so another
    // process's list cannot satisfy the check.
    EXPECT_EQ(has(g.header, registration + "\t\tsensitive"), c.sensitive) << g.header;
    EXPECT_FALSE(has(g.header, "SC_THREAD")) << g.header;
    EXPECT_EQ(has(g.header, "\tlumo_inertial<8> " + timer + ";\n"), c.timed != nullptr) << g.header;
    EXPECT_EQ(has(g.header, " << " + timer + ".event();\n"), c.timed != nullptr) << g.header;
    // The guard has to be the first statement: until the timer reports the value due, the process
    // returns without writing its target.
    if (c.timed)
        EXPECT_TRUE(has(g.body, "() \n{\n\tif (!" + timer + ".due(" + c.timed + ")) return;\n\t")) << g.body;
    else
        EXPECT_FALSE(has(g.body, "due(")) << g.body;
}

// For `#(1,2)` on a net declared `#3`, the first two times are 1+3=4 and 2+3=5 ns. The third,
// which the source leaves out, is the smaller of the assignment's own two plus the net's delay:
// min(1,2)+3=4 ns.
INSTANTIATE_TEST_SUITE_P(
    Shapes, AssignProcess,
    ::testing::Values(
        ProcessCase{"assign y = a & b;", true, "assign_process_y_2", true, nullptr},
        ProcessCase{"assign y = 8'd1;", true, "assign_process_y_2", false, nullptr},
        ProcessCase{"assign #2 y = a;", true, "assign_process_y_2", true, "a.read(), sc_time(2, SC_NS)"},
        ProcessCase{"assign #2 y = a;", false, "assign_process_y_2", true, nullptr},
        ProcessCase{"assign #(2,6,4) y = a;", true, "assign_process_y_2",
                    true, "a.read(), sc_time(2, SC_NS), sc_time(6, SC_NS), sc_time(4, SC_NS)"},
        // A net with a delay of its own delays its drivers too; both delays add up.
        ProcessCase{"wire [7:0] #3 w;\nassign w = a;", true, "assign_process_w_3", true, "a.read(), sc_time(3, SC_NS)"},
        ProcessCase{"wire [7:0] #3 w;\nassign #(1,2) w = a;", true, "assign_process_w_3", true,
                    "a.read(), sc_time(1, SC_NS) + sc_time(3, SC_NS), sc_time(2, SC_NS) + sc_time(3, SC_NS), "
                    "std::min(sc_time(1, SC_NS), sc_time(2, SC_NS)) + sc_time(3, SC_NS)"},
        ProcessCase{"wire [7:0] #3 w;\nassign w = a;", false, "assign_process_w_3", true, nullptr}));

// Folding the selects would leave one process to serve two separate delays. With delays honoured,
// the second select therefore keeps its process `v_4`; with delays ignored, both fold into
// `complex_v_3`, named after the first select's line.
TEST(AssignProcess, DelayedSelectsOfOneVectorStayProcessesOfTheirOwn) {
    for (bool honour : {true, false}) {
        Options o;
        o.settings.honour_delays = honour;
        Generated g("input [3:0] a, input [3:0] b, output [7:0] y",
                    "wire [7:0] v;\nassign #2 v[3:0] = a;\nassign #2 v[7:4] = b;\nassign y = v;");
        EXPECT_EQ(has(g.header, "\tvoid assign_process_complex_v_3();\n"), !honour) << g.header;
        EXPECT_EQ(has(g.header, "\tvoid assign_process_v_4();\n"), honour) << g.header;
    }
}

TEST(AssignProcess, PrototypeAndDefinitionCarryTheTargetAndTheLine) {
    Generated g("input [7:0] a, input [7:0] b, output [7:0] y", "assign y = a & b;");
    EXPECT_TRUE(has(g.header, "\n\t//Processes Declaration...\n\tvoid assign_process_y_2();\n")) << g.header;
    EXPECT_TRUE(has(g.body, "\nvoid m::assign_process_y_2() \n{\n")) << g.body;
    EXPECT_TRUE(has(g.body, "a.read() & b.read()")) << g.body;
}

// The parameter W makes the class a template, so the definition moves to the header and the body
// text is empty.
TEST(AssignProcess, ATemplateModuleDefinesItsProcessesInTheHeader) {
    Design d("module m #(parameter W = 8) (input [W-1:0] a, output [W-1:0] y);\n assign y = a;\nendmodule");
    std::string h = header_of(d, "m");
    EXPECT_TRUE(has(h, "\ntemplate<int W>\nvoid m<W>::assign_process_y_2() \n{\n")) << h;
    EXPECT_EQ(body_of(d, "m"), "");
}

TEST(AssignProcess, SelectsOfOneVectorShareOneComplexProcess) {
    Generated g("input [3:0] a, input [3:0] b, output [7:0] y",
                "wire [7:0] v;\nassign v[3:0] = a;\nassign v[7:4] = b;\nassign y = v;");
    EXPECT_TRUE(has(g.header, "\tvoid assign_process_complex_v_3();\n")) << g.header;
    EXPECT_FALSE(has(g.header, "assign_process_complex_v_4")) << g.header;
    EXPECT_TRUE(has(g.body, "a.read()") && has(g.body, "b.read()")) << g.body;
}

// Parentheses keep each driver whole: without them `a | b & c` would group as `a | (b & c)`, as &
// binds tighter than | in C++.
TEST(AssignProcess, WiredDriversJoinTheirValuesInParentheses) {
    Generated g("input [3:0] a, input [3:0] b, input [3:0] c, output [3:0] y",
                "wand [3:0] w;\nwor [3:0] o;\nassign w = a | b;\nassign w = c;\nassign o = a;\nassign o = b & c;");
    EXPECT_TRUE(has(g.body, "(a.read() | b.read()) & (c.read())")) << g.body;
    EXPECT_TRUE(has(g.body, "(a.read()) | (b.read() & c.read())")) << g.body;
    EXPECT_FALSE(has(g.header, "assign_process_w_5")) << g.header;
}

TEST(AssignProcess, AWiredNetWithDriversOfDifferentDelaysStaysWired) {
    Generated g("input [3:0] a, input [3:0] b, input [3:0] c, output [3:0] y",
                "wand [3:0] w;\nassign w = a;\nassign #2 w = b;\nassign w = c;");
    EXPECT_FALSE(elab_test::decl(g.design.root(), "w")->four_valued);
    EXPECT_TRUE(has(g.header, "\n\tsc_signal<sc_uint<4> > w_driver_0;\n\tsc_signal<sc_uint<4> > w_driver_1;")) << g.header;
    EXPECT_TRUE(has(g.header, "\t\tw = w_driver_0.read() & w_driver_1.read();\n")) << g.header;
    EXPECT_TRUE(has(g.header, "sensitive << w_driver_0 << w_driver_1;\n")) << g.header;
    EXPECT_TRUE(has(g.body, "\tw_driver_0 = (a.read()) & (c.read());\n")) << g.body;
    EXPECT_TRUE(has(g.body, "\tif (!assign_process_w_4_due.due((b.read()), sc_time(2, SC_NS))) return;\n"
                            "\tw_driver_1 = (b.read());\n"))
        << g.body;
}

// ---- Nets written by several processes -------------------------------------------------------

TEST(Drivers, ANetWrittenWholeAndByAnotherProcessIsResolved) {
    struct Case {
        const char* items;
        bool four_valued;
    };
    const char* sub = "module sub(output [3:0] o);\n assign o = 4'd1;\nendmodule\n";
    for (Case c : {Case{"wire [3:0] w;\n assign w = a;\n assign w = b;", true},
                   Case{"wire [3:0] w;\n assign w = a;\n assign w[0] = b[0];", true},
                   Case{"wire [3:0] w;\n assign w[1] = a[0];\n assign w[0] = b[0];", false},
                   Case{"wire [3:0] w;\n assign w = a;\n sub s(.o(w));", true},
                   Case{"wire [3:0] w;\n assign w = a;\n sub s(w);", true},
                   Case{"wire [3:0] w;\n sub s(.o(w));", false},
                   Case{"wire w;\n assign w = a[0];\n and g(w, a[1], b[1]);", true}}) {
        Design d(std::string(sub) + "module m(input [3:0] a, input [3:0] b);\n" + c.items + "\nendmodule");
        // The text is discarded; the call makes sure the module has been generated before the flag
        // is read.
        header_of(d, "m");
        auto* w = elab_test::decl(d.module("m"), "w");
        ASSERT_NE(w, nullptr) << c.items;
        EXPECT_EQ(w->four_valued, c.four_valued) << c.items;
    }
}

// ---- Nets declared with a driver -----------------------------------------------------------

TEST(DrivingNet, IsASignalAndAProcessOfItsOwn) {
    Generated g("input [7:0] a, input [7:0] b, output [7:0] y", "wire [7:0] n = a & b;\nassign y = n;");
    EXPECT_TRUE(has(g.header, "\n\t//Internal Signals...\n\tsc_signal<sc_uint<8> >\tn;\n")) << g.header;
    EXPECT_TRUE(has(g.header, "\tvoid assign_process_n_2();\n")) << g.header;
    EXPECT_TRUE(has(g.header, "\n\t\tSC_METHOD(assign_process_n_2);\n\t\tsensitive")) << g.header;
    EXPECT_TRUE(has(g.body, "\nvoid m::assign_process_n_2() \n{\n\tn = a.read() & b.read();\n}\n")) << g.body;
}

TEST(DrivingNet, ADelayIsTimedUnlessDelaysAreIgnored) {
    for (bool honour : {true, false}) {
        Options o;
        o.settings.honour_delays = honour;
        Generated g("input a, output y", "wire #(4,5) n = 1'b1;\nassign y = n;");
        // A constant reads nothing: only the timer wakes the process.
        EXPECT_EQ(has(g.header, "SC_METHOD(assign_process_n_2);\n\t\tsensitive << assign_process_n_2_due.event();\n"),
                  honour)
            << g.header;
        EXPECT_EQ(has(g.body, "() \n{\n\tif (!assign_process_n_2_due.due(1, sc_time(4, SC_NS), sc_time(5, SC_NS))) return;\n"),
                  honour)
            << g.body;
        // The assignment itself is the same under both settings; only the guard before it comes
        // and goes.
        EXPECT_TRUE(has(g.body, "\tn = 1;\n")) << g.body;
    }
}

// The conditional operator becomes an if/else with one assignment to the net in each branch.
TEST(DrivingNet, AConditionalDriverAssignsEachBranch) {
    Generated g("input s, input [7:0] a, input [7:0] b, output [7:0] y", "wire [7:0] n = s ? a : b;\nassign y = n;");
    EXPECT_TRUE(has(g.body, "{\n\tif( s.read() )\n\t{\n\t\tn = a.read();\n\t}\n\telse\n\t{\n\t\tn = b.read();\n\t};\n}\n"))
        << g.body;
}

}  // namespace
