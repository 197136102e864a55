// Option -n: which always and initial constructs dissolve into processes of their non-blocking
// assignments, and how such a process is registered and framed.
#include "gen_fixture.h"

namespace {

using gen_test::body_of;
using gen_test::Design;
using gen_test::header_of;
using gen_test::Options;

bool has(const std::string& text, const std::string& piece) {
    return text.find(piece) != std::string::npos;
}

// A module whose construct stands on line 3.
std::string module_with(const std::string& construct) {
    return "module m(input clk, input [7:0] d, input [7:0] c);\nreg [7:0] a, b, e;\n" + construct +
           "\nendmodule";
}

// Whether the construct on line 3 kept a process of its own.
bool kept_whole(const std::string& header) {
    return has(header, "void always_process_3();") || has(header, "void initial_process_3();");
}

TEST(NonblockingProcesses, OnlyConstructsThatRunAlikeSplitDissolve) {
    const struct {
        const char* construct;
        bool dissolves;
    } cases[] = {
        {"always @(posedge clk) begin a <= d; b <= a; end", true},
        {"always @(posedge clk) a <= d;", true},
        {"always @(posedge clk) #2 a <= d;", true},
        {"always @(posedge clk) begin @(negedge clk) a <= d; end", true},
        {"always @* begin a <= d; b <= c; end", true},
        {"always @(posedge clk) begin a <= #1 d; {b, e} <= c; end", true},
        {"always begin #5 a <= ~a; end", true},
        {"initial a <= 0;", true},
        {"initial begin a <= 0; b <= 1; #5 e <= 1; end", true},
        {"initial begin end", true},
        // An intra-assignment event control holds up only its own write.
        {"initial begin a <= @(posedge clk) d; b <= 1; end", true},
        // A blocking assignment or any other statement keeps the construct whole.
        {"always @(posedge clk) begin a <= d; b = a; end", false},
        {"always @(posedge clk) begin a <= d; $display(\"x\"); end", false},
        {"always @(posedge clk) if (c[0]) a <= d;", false},
        // So do a named block, a fork and a leading delay.
        {"always @(posedge clk) begin : blk a <= d; b <= a; end", false},
        {"initial fork a <= 0; b <= 1; join", false},
        {"always #5 a <= ~a;", false},
        {"initial #5 a <= 1;", false},
        // Two processes would write one variable, or whole copies of one vector.
        {"always @(posedge clk) begin a <= d; a <= c; end", false},
        {"always @(posedge clk) begin a[0] <= d[0]; a[1] <= c[0]; end", false},
        {"always @(posedge clk) begin {a, b} <= {c, d}; b <= c; end", false},
        // Statements after a wait, and in a loop any statement beside one, run after it.
        {"initial begin #5 a <= 1; #5 b <= 2; end", false},
        {"initial begin #5 a <= 1; b <= 2; end", false},
        {"always @(posedge clk) begin a <= d; #1 b <= c; end", false},
    };
    for (const auto& c : cases) {
        Options o;
        o.settings.shared_nb_processes = false;
        Design d(module_with(c.construct));
        std::string h = header_of(d, "m"), b = body_of(d, "m");
        EXPECT_EQ(kept_whole(h), !c.dissolves) << c.construct << h;
        EXPECT_EQ(has(h, "nonblocking_process_"), c.dissolves && has(c.construct, "<=")) << c.construct << h;
        // A dissolved construct writes nothing outside its assignments' processes.
        if (c.dissolves && !has(c.construct, "<=")) EXPECT_EQ(b, "") << c.construct;
    }
    // Without -n nothing dissolves; with -d nothing waits, so waits no longer keep it whole.
    Design shared(module_with("always @(posedge clk) begin a <= d; b <= a; end"));
    EXPECT_TRUE(kept_whole(header_of(shared, "m")));
    Options o;
    o.settings.shared_nb_processes = false;
    o.settings.honour_delays = false;
    Design untimed(module_with("initial begin #5 a <= 1; #5 b <= 2; end"));
    std::string h = header_of(untimed, "m");
    EXPECT_FALSE(kept_whole(h)) << h;
    EXPECT_FALSE(has(h, "SC_THREAD")) << h;
}

TEST(NonblockingProcesses, TakeTheConstructsEventsAndWaitInTheirOwnFrame) {
    const struct {
        const char* construct;
        const char* registration;  // from the process's SC_ line to the end of its sensitivity
        const char* definition;    // from the head's name on
    } cases[] = {
        {"always @(posedge clk) begin a <= d; b <= a; end",
         "\n\t\tSC_METHOD(nonblocking_process_b_3);\n\t\tsensitive << clk.pos();\n\t\tdont_initialize();\n",
         "::nonblocking_process_b_3() \n{\n\tb = a.read();\n}\n"},
        // Waits queued in front of the assignment open its thread's loop.
        {"always @(d) #2 a <= d;", "\n\t\tSC_THREAD(nonblocking_process_a_3);\n\t\tsensitive << d;\n\t}",
         "::nonblocking_process_a_3() \n{\n\twhile(1)\n\t{\n\t\twait(2,SC_NS);\n\t\ta = "
         "d.read();\n\t\twait();\n\t}\n}\n"},
        {"initial begin a <= 0; #5 b <= 1; end", "\n\t\tSC_THREAD(nonblocking_process_b_3);\n\t}",
         "::nonblocking_process_b_3() \n{\n\twait(5,SC_NS);\n\tb = 1;\n}\n"},
        {"always begin #5 a <= ~a; end", "\n\t\tSC_THREAD(nonblocking_process_a_3);\n\t}",
         "::nonblocking_process_a_3() \n{\n\twhile(1)\n\t{\n\t\twait(5,SC_NS);\n\t\ta = "},
        // Under @* each process is sensitive to what its assignment reads.
        {"always @* begin a <= d + c; b <= 1; end",
         "\n\t\tSC_METHOD(nonblocking_process_a_3);\n\t\tsensitive << d << "
         "c;\n\n\t\tSC_METHOD(nonblocking_process_b_3);\n\t}",
         "::nonblocking_process_b_3() \n{\n\tb = 1;\n}\n"},
    };
    for (const auto& c : cases) {
        Options o;
        o.settings.shared_nb_processes = false;
        Design d(module_with(c.construct));
        std::string h = header_of(d, "m"), b = body_of(d, "m");
        EXPECT_TRUE(has(h, c.registration)) << c.construct << h;
        EXPECT_TRUE(has(b, c.definition)) << c.construct << b;
    }
}

TEST(NonblockingProcesses, NamesJoinTargetsAndStayUnique) {
    Options o;
    o.settings.shared_nb_processes = false;
    Design d(module_with("always @(posedge clk) {a, b} <= {c, d}; always @(negedge clk) {a, b} <= 0;"));
    std::string h = header_of(d, "m"), b = body_of(d, "m");
    for (const char* name : {"nonblocking_process_a_b_3", "nonblocking_process_a_b_3_2"}) {
        EXPECT_TRUE(has(h, std::string("\tvoid ") + name + "();\n")) << name << h;
        EXPECT_TRUE(has(b, std::string("::") + name + "() \n")) << name << b;
    }
}

}  // namespace
