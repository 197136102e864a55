// Processes, timing controls and procedural assignments: the kind of each process, its
// registration and sensitivity, the waits of delays and events, and the mended forms (events
// before the first run, delayed non-blocking writes, committed blocking writes).
#include "gen_fixture.h"

namespace {

using gen_test::body_of;
using gen_test::Design;
using gen_test::header_of;
using gen_test::Options;

// The match is exact, tabs and newlines included, so a change in the generator's layout fails a
// test as surely as a change in meaning. An empty piece is found in any text, so a row that
// expects nothing needs a check of its own.
bool has(const std::string& text, const std::string& piece) { return text.find(piece) != std::string::npos; }

// The rows below fill these fields by position, so a field added or moved here shifts the meaning
// of each row.
struct Shape {
    const char* items;     // module items after the declarations
    // True expects SC_THREAD, false SC_METHOD.
    bool thread;
    const char* sensitivity;  // the sensitive line, "" for none
    bool waits_for_event;     // dont_initialize() after it
    const char* body_piece;   // a piece of the definition
};

// What decides the kind is whether the body has to wait. An event control in front alone becomes
// sensitivity of a method, while a delay forces a thread with an endless loop. A thread that also
// has sensitivity ends its loop with a bare wait(), which holds it until the next clock edge; one
// led by #5 has none, because the delay itself paces the loop.
TEST(Processes, KindRegistrationAndFrameFollowTheBody) {
    const Shape shapes[] = {
        {"always @(posedge clk) $display(\"x\");", false, "\t\tsensitive << clk.pos();\n", true,
         "::always_process_2() \n{\n\tlumo_println(\"x\");\n}\n"},
        {"always @(negedge clk or posedge rst) $display(\"x\");", false, "\t\tsensitive << clk.neg() << rst.pos();\n",
         true, "{\n\tlumo_println(\"x\");\n}\n"},
        {"always @(posedge clk) begin $display(\"x\"); #1 $display(\"y\"); end", true, "\t\tsensitive << clk.pos();\n",
         true,
         "\twhile(1)\n\t{\n\t\tlumo_println(\"x\");\n\t\twait(1,SC_NS);\n\t\tlumo_println(\"y\");\n\t\twait();\n\t}\n}\n"},
        {"always #5 $display(\"x\");", true, "", false,
         "{\n\twhile(1)\n\t{\n\t\twait(5,SC_NS);\n\t\tlumo_println(\"x\");\n\t}\n}\n"},
        {"always begin $display(\"x\"); #2; end", true, "", false, "\t\tlumo_println(\"x\");\n\t\twait(2,SC_NS);\n\t}\n"},
        {"always $display(\"x\");", false, "", false, "{\n\tlumo_println(\"x\");\n}\n"},
    };
    for (const Shape& s : shapes) {
        Design d(std::string("module m(input clk, input rst);\n") + s.items + "\nendmodule");
        // The two declarators are initialised from left to right, so the header is generated
        // before the body.
        std::string h = header_of(d, "m"), b = body_of(d, "m");
        EXPECT_TRUE(has(h, "\tvoid always_process_2();\n")) << s.items << h;
        EXPECT_TRUE(has(h, s.thread ? "\n\t\tSC_THREAD(always_process_2);\n" : "\n\t\tSC_METHOD(always_process_2);\n"))
            << s.items << h;
        // The guard is needed because an empty piece would match anything; the next check then
        // demands that the word is absent.
        if (*s.sensitivity) EXPECT_TRUE(has(h, s.sensitivity)) << s.items << h;
        EXPECT_EQ(has(h, "sensitive"), *s.sensitivity != 0) << s.items << h;
        // SystemC runs a process once at the start unless told otherwise, which would execute an
        // always body before its first event.
        EXPECT_EQ(has(h, "\t\tdont_initialize();\n"), s.waits_for_event) << s.items << h;
        EXPECT_TRUE(has(b, s.body_piece)) << s.items << b;
    }
}

TEST(Processes, WithoutDelaysEveryProcessIsAMethodWithoutWaits) {
    // The options object is not handed to Design, so the setting acts through state they share. It
    // has to be set before the design is built and stay alive until both texts are generated.
    Options o;
    o.settings.honour_delays = false;
    Design d("module m(input clk, input d);\nalways #5 $display(\"a\");\n"
             "initial begin $display(\"b\"); #10 $display(\"c\"); end\n"
             "always @(posedge clk) begin #1 $display(\"d\"); wait (d) $display(\"e\"); end\nendmodule");
    std::string h = header_of(d, "m"), b = body_of(d, "m");
    // With delays honoured, each of the three constructs would need a thread: #5, #10 and #1 all
    // wait.
    EXPECT_FALSE(has(h, "SC_THREAD")) << h;
    // The bare word covers delays as well as the loop that a wait (d) statement would produce.
    EXPECT_FALSE(has(b, "wait")) << b;
    // Neither the endless loop of a thread nor the condition loop of a wait statement may remain,
    // since without a wait inside it would never give up control.
    EXPECT_FALSE(has(b, "while")) << b;
    EXPECT_TRUE(has(b, "::initial_process_3() \n{\n\tlumo_println(\"b\");\n\tlumo_println(\"c\");\n}\n")) << b;
    EXPECT_TRUE(has(b, "{\n\tlumo_println(\"d\");\n\tlumo_println(\"e\");\n}\n")) << b;
}

// An initial construct gets no loop around its body, whichever kind it becomes.
TEST(Processes, InitialRunsOnceAsMethodOrThread) {
    Design d("module top;\ninitial $display(\"a\");\ninitial begin #10 $display(\"b\"); end\nendmodule");
    std::string h = header_of(d, "top"), b = body_of(d, "top");
    EXPECT_TRUE(has(h, "\n\t\tSC_METHOD(initial_process_2);\n")) << h;
    EXPECT_TRUE(has(h, "\n\t\tSC_THREAD(initial_process_3);\n")) << h;
    // Without sensitivity the method runs at the start of simulation and is not triggered again,
    // which is what makes it run once.
    EXPECT_FALSE(has(h, "sensitive")) << h;
    // The body closes straight after the print, so the thread function returns and the process
    // ends.
    EXPECT_TRUE(has(b, "\nvoid top::initial_process_3() \n{\n\twait(10,SC_NS);\n\tlumo_println(\"b\");\n}\n")) << b;
}

TEST(Processes, NamesAreUniqueWhenConstructsShareALine) {
    Design d("module m;\ninitial $display(\"a\"); initial $display(\"b\"); always #1 $display(\"c\"); "
             "always #1 $display(\"d\");\nendmodule");
    std::string h = header_of(d, "m"), b = body_of(d, "m");
    for (const char* name : {"initial_process_2", "initial_process_2_2", "always_process_2", "always_process_2_2"}) {
        // The closing "();" belongs to the piece, so the shorter name cannot be satisfied by the
        // longer one that begins with it.
        EXPECT_TRUE(has(h, std::string("\tvoid ") + name + "();\n")) << name << h;
        EXPECT_TRUE(has(b, std::string("::") + name + "() \n")) << name << b;
    }
}

// The time unit is split into a SystemC unit and a factor, and a factor of 1 is left out. At
// 100us, #5 becomes 5*100 in SC_US, which is 500 microseconds; without a timescale the unit is the
// nanosecond.
TEST(Delays, UnitScaleAndValuesFollowTheTimescale) {
    const struct {
        const char* timescale;
        const char* delay;
        const char* wait;
    } cases[] = {
        {"", "#5", "\twait(5,SC_NS);\n"},
        {"`timescale 10ns/1ns", "#5", "\twait(5*10,SC_NS);\n"},
        {"`timescale 100us/1us", "#5", "\twait(5*100,SC_US);\n"},
        {"`timescale 1ps/1ps", "#5", "\twait(5,SC_PS);\n"},
        {"`timescale 1fs/1fs", "#5", "\twait(5,SC_FS);\n"},
        {"`timescale 10ns/1ns", "#(P)", "\twait(P*10,SC_NS);\n"},
    };
    for (const auto& c : cases) {
        // A module with parameters is a class template: its definitions stand in the header.
        Design d(std::string(c.timescale) + "\nmodule m;\nparameter P = 2;\ninitial " + c.delay + " ;\nendmodule");
        std::string h = header_of(d, "m");
        EXPECT_TRUE(has(h, c.wait)) << c.timescale << " " << c.delay << h;
    }
}

// The factor binds tighter than the sum, so the parentheses carry the meaning: with P = 2 and a
// 10ns unit the delay is (2+1)*10 = 30 ns, while 2+1*10 would give 12.
TEST(Delays, AScaledExpressionIsParenthesisedAndTwoValuesWaitForTheFirst) {
    Design d("`timescale 10ns/1ns\nmodule m;\nparameter P = 2;\ninitial #(P+1) ;\nendmodule");
    std::string b = header_of(d, "m");
    // The two pieces leave the spelling of the sum between them open and fix just the parentheses
    // and the factor.
    EXPECT_TRUE(has(b, "\twait((")) << b;
    EXPECT_TRUE(has(b, ")*10,SC_NS);\n")) << b;

    // The node is built by hand rather than parsed. The number is handed to the delay, and just
    // the delay is released at the end.
    auto* delay = VIR_Delay2::get();
    auto* three = VIR_Number::get();
    three->set_digits("3");
    delay->set_delayval1(three);
    std::string out;
    // The 2 is the indentation, seen as two tabs in the expected text.
    delay->generate_cpp(out, VR_STATEMENT_GEN, 2, NULLStrList);
    EXPECT_EQ(out, "\t\twait(3, SC_NS);\n");
    VIRBase::release(delay);
}

// A single-bit port, a named event and a vector each need a different expression inside wait().
TEST(Events, WaitsAndTriggersByHowTheNameIsGenerated) {
    Design d("module m(input clk, input rst);\nevent e;\nreg [7:0] bus;\n"
             "initial begin\n@(posedge clk) ;\n@(negedge clk or posedge rst) ;\n@(e) ;\n-> e;\n"
             "@(posedge bus) ;\n@(bus[3:0]) ;\n@(posedge bus[3:0]) ;\nend\nendmodule");
    std::string h = header_of(d, "m"), b = body_of(d, "m");
    // pos() of a port gives an event finder, not an event; find_event() turns it into one that
    // wait() accepts and that can be joined with |.
    EXPECT_TRUE(has(b, "\twait(clk.pos().find_event());\n")) << b;
    EXPECT_TRUE(has(b, "\twait(clk.neg().find_event() | rst.pos().find_event());\n")) << b;
    // A named event needs no finder and is waited on directly.
    EXPECT_TRUE(has(b, "\twait(e);\n\te.notify();\n")) << b;
    // An edge of a multi-bit name is the edge of its bit 0, kept by the signal handler.
    EXPECT_TRUE(has(b, "\twait(edg_bus_tmp_0.posedge_event());\n")) << b;
    // SystemC offers edge events on signals of bool but not on signals of vectors, so the bit gets
    // a signal of its own.
    EXPECT_TRUE(has(h, "\n\tsc_signal<bool> edg_bus_tmp_0;")) << h;
    // Masking with 1 keeps bit 0 alone: bus going from 2 to 3 is a rising edge, from 1 to 2 a
    // falling one, and from 1 to 3 none.
    EXPECT_TRUE(has(h, "\t\tedg_bus_tmp_0 = ((")) << h;
    EXPECT_TRUE(has(h, ") & 1) != 0;\n")) << h;
    EXPECT_TRUE(has(b, "wait(bus")) << b;
    // The directive lands in the generated text, so a model with such an event control stops at
    // compilation instead of waiting for something else.
    EXPECT_TRUE(has(b, "wait(\n#error Event expression can not be an Expression\n")) << b;
}

// The temporary carries the number of the selected bit, so edges of different bits of one vector
// get different signals.
TEST(Events, EdgeItemsOfBitSelectsUseATemporaryAndRepeatsAreListedOnce) {
    Design d("module m(input [3:0] a, input clk);\nalways @(posedge a[2] or posedge clk or posedge clk) ;\n"
             "always @(posedge a[3:0]) ;\nendmodule");
    std::string h = header_of(d, "m");
    EXPECT_TRUE(has(h, "\t\tsensitive << edg_a_tmp_2.posedge_event() << clk.pos();\n")) << h;
    EXPECT_TRUE(has(h, "\n\tsc_signal<bool> edg_a_tmp_2;")) << h;
    // A directive must start a line, which is why the statement breaks off right after the word
    // sensitive.
    EXPECT_TRUE(has(h, "\t\tsensitive\n#error Edge event expression must be a single bit!\n")) << h;
}

// For an edge at 10 ns, q <= #4 d reads d at 10 and writes q at 14 without holding up the process,
// while r = #3 d reads at 10 and keeps its process waiting until 13.
TEST(Assignments, IntraAssignmentDelays) {
    Design d("module m(input clk, input [7:0] d);\nreg [7:0] q, r;\n"
             "always @(posedge clk) q <= #4 d;\nalways @(posedge clk) r = #3 d;\nendmodule");
    std::string h = header_of(d, "m"), b = body_of(d, "m");
    // Non-blocking: sampled now and written later by the model's writer of delayed values; the
    // process goes on at once, so it stays a method.
    EXPECT_TRUE(has(h, "SC_METHOD(always_process_3)")) << h;
    EXPECT_TRUE(has(b, "\t{\n\t\t")) << b;
    EXPECT_TRUE(has(b, " lumo_sample = ")) << b;
    // The capture is by value because the block holding the sample is left long before the 4 ns
    // have passed.
    EXPECT_TRUE(has(b, "\t\tlumo_nb_after(sc_time(4, SC_NS), [=]() {\n")) << b;
    EXPECT_TRUE(has(b, "lumo_sample")) << b;
    // Nothing stands between the end of the call and the end of the process, so no wait follows
    // the delayed write.
    EXPECT_TRUE(has(b, "\t\t});\n\t}\n}\n")) << b;
    // Blocking: a local copy and a wait, so a thread.
    EXPECT_TRUE(has(h, "SC_THREAD(always_process_4)")) << h;
}

TEST(Assignments, BlockingWritesOfSignalsAreCommitted) {
    Design d("module m(input clk);\nreg [3:0] a, b;\nalways @(posedge clk) begin a = 1; b = a; end\n"
             "always @(a) b <= a;\nendmodule");
    // Called for its effect on the declarations; the text is not used.
    header_of(d, "m");
    auto* a = elab_test::decl<VIR_RegisterDeclaration>(d.root(), "a");
    auto* b = elab_test::decl<VIR_RegisterDeclaration>(d.root(), "b");
    ASSERT_TRUE(a && b);
    EXPECT_TRUE(a->blocking_written);
    a->referenced = b->referenced = true;  // as the event control and the non-blocking target make them
    std::string body = body_of(d, "m");
    // A signal write normally becomes readable only after the update phase, yet b = a must see the
    // 1 assigned just before it.
    EXPECT_TRUE(has(body, "\tlumo_commit(a);\n")) << body;
    EXPECT_TRUE(has(body, "lumo_commit(b);\n")) << body;
    // Equal first and last positions mean a single occurrence, which belongs to b = a in the first
    // process.
    EXPECT_EQ(body.find("lumo_commit(b)"), body.rfind("lumo_commit(b)")) << "the non-blocking write is not committed";
}

// A select is written by changing a copy of the whole vector. If one process sets bit 0 of 0000
// and another writes bits 3 to 1 from its own copy, the later whole write puts the old bit 0 back.
// A variable with several writing processes therefore needs a signal that takes parts.
TEST(Assignments, VariablesWrittenBySeveralProcessesKeepEachOnesBits) {
    struct Case {
        const char* items;
        bool shared;
    };
    const Case cases[] = {
        {"always @(posedge clk) q[0] <= d;\nalways @(posedge clk) q[3:1] <= 0;", true},
        {"initial q = 0;\nalways @(posedge clk) q <= q + 1;", true},
        {"always @(posedge clk) begin q[0] <= d; q[3:1] <= 0; end", false},
        // writes of a task or function count for each process that calls it
        {"task t; q[1] <= d; endtask\nalways @(posedge clk) t;\nalways @(negedge clk) t;", true},
        {"task t; q[1] <= d; endtask\nalways @(posedge clk) begin t; t; end", false},
        {"reg r;\nfunction f; input i; begin q[2] <= i; f = i; end endfunction\n"
         "always @* r <= f(d);", false},
        {"reg r;\nfunction f; input i; begin q[2] <= i; f = i; end endfunction\n"
         "always @* r <= f(d);\nalways @(posedge clk) q[1] <= d;", true},
        // branches of a fork are processes of their own when one waits
        {"initial fork #1 q[0] = 1; #1 q[1] <= 1; join", true},
        {"initial fork q[0] <= 1; q[1] <= 1; join", false},
        // a variable given to a task's output is written by the caller
        {"task t; output o; o = 1; endtask\nalways @(posedge clk) t(q[1]);\nalways @(posedge clk) q[0] <= d;", true},
    };
    for (const Case& c : cases) {
        Design d(std::string("module m(input clk, input d);\nreg [3:0] q;\n") + c.items + "\nendmodule");
        std::string h = header_of(d, "m"), b = body_of(d, "m");
        // Both declarations are checked in each case, so a missing declaration cannot pass for an
        // unshared one.
        EXPECT_EQ(has(h, "\tlumo_shared_signal<sc_uint<4> >\tq;\n"), c.shared) << c.items << h;
        EXPECT_EQ(has(h, "\tlumo_signal<sc_uint<4>, SC_MANY_WRITERS>\tq;\n"), !c.shared) << c.items << h;
        // A select writes back only its bits to a shared vector.
        if (c.shared && has(b, "q_tmp[0] = ")) EXPECT_TRUE(has(b, "\tq.write_part(q_tmp, 0, 0);\n")) << c.items << b;
        // With a single writing process the whole copy can be written back, as no one else's bits
        // are in it.
        if (!c.shared) EXPECT_FALSE(has(b, "write_part")) << c.items << b;
    }
    // Memory words of several writers: their parts too.
    Design m("module m(input clk, input d);\nreg [7:0] mem [0:3];\n"
             "always @(posedge clk) mem[1][0] <= d;\nalways @(posedge clk) mem[1][7:1] <= 0;\nendmodule");
    std::string h = header_of(m, "m");
    // The shared type applies to each word, and the range 0 to 3 becomes four of them.
    EXPECT_TRUE(has(h, "\tlumo_shared_signal<sc_uint<8> >\tmem[4];\n")) << h;
    // An output port: its writers write through it, bits through lumo_write_part, and the
    // signals bound to it through every level keep each one's bits.
    Design p("module m(input clk, input d, output reg [3:0] q);\n"
             "always @(posedge clk) q[0] <= d;\ninitial q = 0;\nendmodule\n"
             "module mid(input clk, output [3:0] q);\nm u(.clk(clk), .d(clk), .q(q));\nendmodule\n"
             "module top;\nreg clk;\nwire [3:0] q;\nmid u(.clk(clk), .q(q));\nendmodule");
    h = header_of(p, "m");
    std::string b = body_of(p, "m");
    EXPECT_TRUE(has(h, "\tsc_out<sc_uint<4> >\tq;\n")) << h;
    // An sc_out has no member for writing a part, so the port is passed to a free function.
    EXPECT_TRUE(has(b, "\tlumo_write_part(q, q_tmp, 0, 0);\n")) << b;
    // A write of the whole port needs no help and stays a plain assignment.
    EXPECT_TRUE(has(b, "\tq = 0;\n")) << b;
    EXPECT_TRUE(has(header_of(p, "mid"), "\tsc_out<sc_uint<4> >\tq;\n"));
    h = header_of(p, "top");
    // Both writers sit two levels down in m, and the need for a shared signal has to travel
    // through the port of mid to the wire that is finally bound.
    EXPECT_TRUE(has(h, "\tlumo_shared_signal<sc_uint<4> >\tq;\n")) << h;
}

// The condition is tested before the first wait, so a ready that is already high lets the process
// pass without waiting for a change.
TEST(Statements, WaitStatementLoopsOnWhatItsConditionReads) {
    Design d("module m(input ready);\ninitial begin wait (ready) $display(\"go\"); wait (ready); end\nendmodule");
    std::string h = header_of(d, "m"), b = body_of(d, "m");
    EXPECT_TRUE(has(h, "SC_THREAD(initial_process_2)")) << h;
    EXPECT_TRUE(has(b, "\twhile(!(")) << b;
    EXPECT_TRUE(has(b, "))\n\t{\n\t\twait(")) << b;
    // The statement attached to the wait comes after the loop's closing brace, so it runs once the
    // condition holds.
    EXPECT_TRUE(has(b, ");\n\t}\n\tlumo_println(\"go\");\n")) << b;
}

}  // namespace
