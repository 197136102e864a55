// System tasks: the print statements and their arguments, $monitor processes, $strobe, $finish,
// $readmemh, and the tasks that are dropped or refused.
#include "driver/ErrorLogger.h"
#include "gen_fixture.h"

namespace {

using gen_test::body_of;
using gen_test::Design;
using gen_test::header_of;

bool has(const std::string& text, const std::string& piece) { return text.find(piece) != std::string::npos; }

// The body text of `initial <statement>` in a module top.
std::string initial_body(const std::string& statement, const std::string& decls = "") {
    // The statement must bring its own semicolon. The timescale sets the unit that the $time case
    // expects, SC_NS, and the extra declarations come before the initial that uses them.
    Design d("`timescale 1ns/1ps\nmodule top;\n" + decls + "\ninitial " + statement + "\nendmodule");
    header_of(d, "top");
    return body_of(d, "top");
}

// A value met before any format is printed by its own lumo_print, while a format takes the values
// after it into one call. In the $write case 3'd1 is printed alone, then "x%b" goes out together
// with 2'd1 and 2'd2.
TEST(PrintTasks, ArgumentsBecomeOneStatementPerValueThenTheFormat) {
    // The less obvious rows: 4'sb1101 is 13-16 = -3 as a signed 4-bit value, an unsized 7 counts
    // as signed with 32 bits, an empty argument prints one space, and %m is replaced by the module
    // name while %% is left for the run-time formatter.
    const struct {
        const char* call;
        const char* text;
    } cases[] = {
        {"$display(\"v=%d\", 8'd5);", "\tlumo_println(\"v=%d\", lumo_val(5, 8));\n"},
        {"$display(\"%d\", 4'sb1101);", "\tlumo_println(\"%d\", lumo_val(-3, 4, true));\n"},
        {"$display(7);", "\tlumo_print(lumo_val(7, 32, true));\n\tlumo_println();\n"},
        {"$write(3'd1, \"x%b\", 2'd1, 2'd2);", "\tlumo_print(lumo_val(1, 3));\n\tlumo_print(\"x%b\", lumo_val(1, 2), lumo_val(2, 2));\n"},
        {"$display;", "\tlumo_println();\n"},
        {"$write(\"no end\");", "\tlumo_print(\"no end\");\n"},
        {"$displayh(8'd1, \" \");", "\tlumo_print(lumo_radix('h'), lumo_val(1, 8));\n\tlumo_println(lumo_radix('h'), \" \");\n"},
        {"$display(\"a\", , \"b\");", "\tlumo_println(\"a\", \" \", \"b\");\n"},
        {"$display(\"in %m: 100%%\");", "\tlumo_println(\"in top: 100%%\");\n"},
        {"$display(\"\\t%s\\n\", \"q\");", "\tlumo_println(\"\\t%s\\n\", \"q\");\n"},
        // Escapes C reads otherwise stand for their character.
        {"$display(\"\\x41\\q\\101\");", "\tlumo_println(\"x41q\\101\");\n"},
        {"$display(\"t=%t\", $time);",
         "\tlumo_println(lumo_unit(sc_time(1, SC_NS)), \"t=%t\", lumo_val(lumo_time(1, SC_NS), 64));\n"},
    };
    // The text is searched for inside the whole body, so the process around it does not matter. It
    // is generated again only for the message of a failed check.
    for (const auto& c : cases) EXPECT_TRUE(has(initial_body(c.call), c.text)) << c.call << "\n" << initial_body(c.call);
}

TEST(PrintTasks, AFormatWithTooFewValuesIsRefused) {
    // The format has two conversions, %d and %h, but only one value follows.
    std::string b = initial_body("$display(\"%d and %h\", 8'd1);");
    // The directive takes the place of the statement, so the C++ build stops there instead of
    // printing something wrong. It needs the line break in front because a directive must begin
    // its line.
    EXPECT_TRUE(has(b, "\n#error the format of $display has more conversions than arguments\n")) << b;
    EXPECT_FALSE(has(b, "lumo_println")) << b;
    // A later format reads its values in turn; a conversion-free literal takes none.
    EXPECT_FALSE(has(initial_body("$display(\"%d\", 1, \"and %d\", 2, \"!\");"), "#error"));
}

TEST(PrintTasks, StrobePrintsAsTheTimeStepEnds) {
    // The print sits in a lambda, so its arguments are evaluated when lumo_at_step_end runs it and
    // not when the $strobe statement is reached.
    std::string b = initial_body("$strobe(\"%d\", 8'd3);");
    EXPECT_TRUE(has(b, "\tlumo_at_step_end([=]() {\n\t\tlumo_println(\"%d\", lumo_val(3, 8));\n\t});\n")) << b;
}

// When $monitor is all that an initial does, no thread is needed: the monitor method is switched
// on in the constructor and runs from the start.
TEST(Monitors, ASingleMonitorIsTheProcessOfItsInitial) {
    Design d("module top;\ninitial $monitor(\"%d\", 8'd1);\nendmodule");
    std::string h = header_of(d, "top"), b = body_of(d, "top");
    EXPECT_FALSE(has(h, "initial_process")) << h;
    EXPECT_TRUE(has(h, "\n\t//Monitor Processes Declaration...\n\tvoid monitor_process_2();\n")) << h;
    EXPECT_TRUE(has(h, "\n\t\tSC_METHOD(monitor_process_2);\n\t\tlumo_monitor_on(this, \"monitor_process_2\");\n")) << h;
    // Compared whole, so nothing of the initial may remain in the body beside the monitor method.
    EXPECT_EQ(b,
              "\nvoid top::monitor_process_2() \n{\n\tlumo_monitor(this, \"monitor_process_2\", [this]() {\n"
              "\t\tlumo_println(\"%d\", lumo_val(1, 8));\n\t});\n}\n");
}

TEST(Monitors, ALaterMonitorStartsWhenItsCallRuns) {
    // The delay puts the call at 5 ns, so the monitor must stay silent until then.
    Design d("module top;\ninitial begin #5 $monitorh(8'd1); end\nendmodule");
    std::string h = header_of(d, "top"), b = body_of(d, "top");
    EXPECT_TRUE(has(h, "SC_THREAD(initial_process_2)")) << h;
    // SystemC applies dont_initialize to the process registered last, so it has to follow
    // SC_METHOD directly; without it the method would run at time zero.
    EXPECT_TRUE(has(h, "\n\t\tSC_METHOD(monitor_process_2);\n\t\tdont_initialize();\n")) << h;
    // After the wait the thread switches the monitor on and calls the method once itself, which
    // gives the first print at the time of the call.
    EXPECT_TRUE(has(b, "\twait(5,SC_NS);\n\tlumo_monitor_on(this, \"monitor_process_2\");\n\tmonitor_process_2();\n}\n")) << b;
    EXPECT_TRUE(has(b, "\t\tlumo_print(lumo_radix('h'), lumo_val(1, 8));\n\t\tlumo_println();\n")) << b;
}

TEST(SystemTasks, FinishAndStopEndTheRunAndTheProcess) {
    // sc_stop returns to its caller, so the return is needed to keep the process from running the
    // statements after it. The argument of $finish(0) leaves no trace.
    for (const char* call : {"$finish;", "$stop;", "$finish(0);"})
        EXPECT_TRUE(has(initial_body(call), "\tsc_stop();\n\treturn;\n")) << call;
}

TEST(SystemTasks, UntranslatedTasksAreRefusedByName) {
    // Four tasks that have no translation; each must be named in the error so that the user finds
    // the call.
    for (const char* task : {"fopen", "system", "fwrite", "random"}) {
        std::string b = initial_body(std::string("$") + task + "(\"rm -rf x\");");
        EXPECT_TRUE(has(b, std::string("\n#error system task $") + task + " is not translated\n")) << b;
        // The error line contains the task's name but no parenthesis after it, so this fails only
        // if a call was written.
        EXPECT_FALSE(has(b, std::string(task) + "(")) << b;
    }
}

TEST(SystemTasks, DumpTasksAreDroppedWithAWarning) {
    Design d("module top;\ninitial begin $dumpfile(\"w.vcd\"); $dumpvars; end\nendmodule");
    ErrorLogger logger;
    // errStream is a global pointer, so it is aimed at a local logger for the two generation
    // passes and put back before the checks.
    ErrorLogger* saved = errStream;
    errStream = &logger;
    ::testing::internal::CaptureStdout();
    header_of(d, "top");
    std::string b = body_of(d, "top");
    std::string log = ::testing::internal::GetCapturedStdout();
    errStream = saved;
    EXPECT_FALSE(has(b, "dump")) << b;
    // Header and body are both generated while the logger is installed, so two dump tasks with two
    // warnings means one warning for each, not one per pass.
    EXPECT_EQ(logger.warning_count, 2);
    EXPECT_TRUE(has(log, "$dumpvars is dropped")) << log;
}

// The third argument is the lowest index of the memory: 0 for [0:15] and 8 for [8:15]. Start and
// finish addresses, when present, follow as written.
TEST(SystemTasks, ReadmemCallsTheRuntimeLoader) {
    // The loader counts addresses from the memory's lowest index.
    EXPECT_TRUE(has(initial_body("$readmemh(\"rom.hex\", rom);", "reg [7:0] rom [0:15];"),
                    "\tlumo_readmemh(\"rom.hex\", rom, 0);\n"));
    EXPECT_TRUE(has(initial_body("$readmemb(\"rom.bin\", rom, 2, 5);", "reg [7:0] rom [8:15];"),
                    "\tlumo_readmemb(\"rom.bin\", rom, 8, 2, 5);\n"));
    // Without a memory there is nothing to load into, and the call becomes an error directive.
    EXPECT_TRUE(has(initial_body("$readmemh(\"rom.hex\");"), "#error $readmemh needs a file name and a memory\n"));
}

}  // namespace
