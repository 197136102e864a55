// Names: the mapping of Verilog names to C++ names, and the texts of a reference in every mode.
#include <set>

#include "gen/names.h"
#include "gen_fixture.h"

namespace {

using gen_test::Design;
using gen_test::header_of;

struct NameCase {
    const char* verilog;
    // The module that declares the name, whose class name a member must not repeat; empty when
    // there is none.
    const char* module;
    const char* cpp;
};

class Names : public ::testing::TestWithParam<NameCase> {};

// The mapping needs no table of names already given out: the result follows from the name and its
// module alone, so separately generated files agree on it.
TEST_P(Names, MapByOneRule) {
    const NameCase& c = GetParam();
    EXPECT_EQ(gen::cpp_name(c.verilog, c.module), c.cpp);
}

// A reserved word gets the suffix _v. A name that already looks generated or mapped is wrapped in
// v_ and _v, so a_v becomes v_a_v_v and cannot meet a mapped name. In an escaped name each special
// character becomes its hexadecimal code: [ is 5b and ] is 5d. The underscore is coded as 5f too,
// but only when some other character needs the escape; \a_b is an ordinary name and stays a_b. The
// space that ends an escaped name is not part of it.
INSTANTIATE_TEST_SUITE_P(
    Rule, Names,
    ::testing::Values(NameCase{"data_in", "", "data_in"}, NameCase{"Count2", "m", "Count2"},
                      // C++, the libraries and the generated code
                      NameCase{"new", "", "new_v"}, NameCase{"class", "", "class_v"},
                      NameCase{"wait", "", "wait_v"}, NameCase{"sensitive", "", "sensitive_v"},
                      NameCase{"printf", "", "printf_v"}, NameCase{"value", "", "value_v"},
                      // macros of the libraries and SystemC break every name; other global
                      // names only a class (below), which a member hides
                      NameCase{"BITS_PER_BYTE", "m", "BITS_PER_BYTE_v"}, NameCase{"EXIT_SUCCESS", "", "EXIT_SUCCESS_v"},
                      NameCase{"M_PI", "", "M_PI_v"}, NameCase{"hex", "m", "hex"}, NameCase{"round", "m", "round"},
                      // prefixes and suffixes of generated names, and of mapped ones
                      NameCase{"q_tmp", "", "v_q_tmp_v"}, NameCase{"ab_plus_exp", "", "v_ab_plus_exp_v"},
                      NameCase{"x_concat", "", "v_x_concat_v"}, NameCase{"edg_clk", "", "v_edg_clk_v"},
                      NameCase{"lumo_i_3", "", "v_lumo_i_3_v"}, NameCase{"sc_clk", "", "v_sc_clk_v"},
                      NameCase{"v_new_v", "", "v_v_new_v_v"}, NameCase{"a_v", "", "v_a_v_v"},
                      NameCase{"HEX_FF", "", "v_HEX_FF_v"}, NameCase{"static_n", "", "v_static_n_v"}, NameCase{"always_process_3", "", "v_always_process_3_v"},
                      // a member named like its class
                      NameCase{"count", "count", "v_count_v"}, NameCase{"new", "new", "v_new_v"},
                      // escaped identifiers: one code per character outside [A-Za-z0-9]
                      NameCase{"\\cpuregs[13] ", "", "esc_cpuregs_5b13_5d"}, NameCase{"\\a-b ", "", "esc_a_2db"},
                      NameCase{"\\a+b ", "", "esc_a_2bb"}, NameCase{"\\a_b ", "", "a_b"}, NameCase{"\\a_b+ ", "", "esc_a_5fb_2b"},
                      NameCase{"\\a_b", "", "a_b"}, NameCase{"\\new", "", "new_v"}));

TEST(Names, NeverMeetEachOtherNorGeneratedNames) {
    // The list mixes plain names with the very texts their mapping could produce, such as new,
    // new_v and v_new_v, since these are the likely collisions.
    const char* verilog[] = {"a",     "a_v",   "v_a",     "v_a_v", "new",    "new_v", "v_new",  "v_new_v",
                             "q",     "q_tmp", "v_q_tmp", "edg_a", "v_edg_a", "\\a ", "\\a-b ", "\\a+b ",
                             "esc_a", "a_2db", "sc_a",    "wait",  "wait_v", "v_wait_v_v"};
    std::set<std::string> mapped;
    // insert tells whether the text is new. The one repeat allowed is the escaped a, which Verilog
    // itself takes for the same name as a.
    for (const char* v : verilog) EXPECT_TRUE(mapped.insert(gen::cpp_name(v)).second || std::string(v) == "\\a ") << v;
    for (const std::string& m : mapped)
        for (const std::string& other : mapped) {
            // Every mapped name is compared with the copy and edge names derived from every other.
            // q has the copy q_tmp, and a Verilog q_tmp stays clear of it as v_q_tmp_v.
            EXPECT_NE(m, other + "_tmp");
            EXPECT_NE(m, "edg_" + other);
        }
}

TEST(Names, DeclaredNamesUseTheirModule) {
    Design d("module count(q); output [3:0] q; reg [3:0] count; endmodule\nmodule new; wire w; endmodule");
    // A declared name knows its module, so no second argument is needed. The register count would
    // repeat the class name and is wrapped, while the class keeps it.
    EXPECT_EQ(gen::cpp_name(elab_test::decl<VIR_RegisterDeclaration>(d.root(), "count")->get_name()), "v_count_v");
    EXPECT_EQ(gen::cpp_name(elab_test::decl(d.root(), "q")->get_name()), "q");
    EXPECT_EQ(gen::unit_cpp_name(d.module("count")), "count");
    // A class name goes by the reserved words alone; a module is not compared with itself.
    EXPECT_EQ(gen::unit_cpp_name(d.module("new")), "new_v");
    // The register was not marked as referenced, so it is a plain member here and not a signal.
    std::string h = header_of(d, "count");
    EXPECT_NE(h.find("SC_MODULE(count) \n{\n\t//Interface Ports...\n\tsc_out<sc_uint<4> >\tq;\n\n\t//Internal Signals...\n"
                     "\tsc_uint<4> \tv_count_v;\n"),
              std::string::npos)
        << h;
}

// A class is hidden by a global name of the C library, systemc.h's std names and SystemC's
// namespaces: such modules and primitives take the suffix; the names of their members do not.
TEST(Names, ClassesAvoidGlobalNames) {
    // Each unit but plain and dec_v is named like something global. dec_v is there because it is
    // just what dec turns into, so it has to move on to v_dec_v_v.
    Design d("module dec(input hex, output oct); endmodule\nmodule round; endmodule\nmodule index; endmodule\n"
             "module lumo; endmodule\nmodule timed_out; endmodule\nmodule dec_v; endmodule\nmodule plain; endmodule\n"
             "primitive log(output o, input i); table 0 : 1; 1 : 0; endtable endprimitive");
    const std::pair<const char*, const char*> units[] = {
        {"dec", "dec_v"},     {"round", "round_v"},         {"index", "index_v"}, {"lumo", "lumo_v"},
        {"timed_out", "timed_out_v"}, {"dec_v", "v_dec_v_v"}, {"plain", "plain"}};
    for (const auto& [verilog, cpp] : units) EXPECT_EQ(gen::unit_cpp_name(d.module(verilog)), cpp) << verilog;
    EXPECT_EQ(gen::unit_cpp_name(elab_test::decl(d.root(), "log")), "log_v");
    // The port hex keeps its name: inside the class a member hides the global one.
    EXPECT_EQ(gen::cpp_name(elab_test::decl(d.root(), "hex")->get_name()), "hex");
}

// Variables of tasks, functions and named blocks are members named after their scopes; two
// paths that join to one text, and a module variable of that text, stay apart.
TEST(Names, StaticVariablesAreMembersOfTheirScopes) {
    // Task a_b with c and block a with b_c both join to static_a_b_c, so the second takes _2. The
    // module's own register of that name starts with a reserved prefix and is wrapped, which keeps
    // it apart from both.
    Design d("module m;\nreg [3:0] static_a_b_c;\ntask a_b; integer c; c = 1; endtask\n"
             "initial begin : a integer b_c; b_c = 2; end\n"
             "function automatic integer f(input integer n); integer k; begin k = n; f = k; end endfunction\n"
             "endmodule");
    std::string h = header_of(d, "m");
    EXPECT_NE(h.find("\tsc_uint<4> \tv_static_a_b_c_v;\n"), std::string::npos) << h;
    // The braces start the members at 0.
    EXPECT_NE(h.find("//Variables of Tasks, Functions and Named Blocks...\n\tint\tstatic_a_b_c{};\n"
                     "\tint\tstatic_a_b_c_2{};\n"),
              std::string::npos)
        << h;
    // An automatic function's variables stay its own.
    EXPECT_EQ(h.find("static_f_k"), std::string::npos) << h;
}

TEST(Names, LabelsAreCStrings) {
    EXPECT_EQ(gen::c_string_text("plain"), "plain");
    // A backslash and a quote would end or change the C++ string, so both are escaped; the space
    // at the end is kept.
    EXPECT_EQ(gen::c_string_text("\\a\"b "), "\\\\a\\\"b ");
    // An octal escape stops after three digits. A hexadecimal one would run on and take the b that
    // follows as another digit.
    EXPECT_EQ(gen::c_string_text("a\tb"), "a\\011b");
}

// ---- References ------------------------------------------------------------------------------

// A module whose declarations are written, with references to each name.
struct References {
    References()
        : d("module m(a, p4);\n input a; inout [3:0] p4; tri [3:0] p4;\n reg r; reg [7:0] v; reg [7:0] mem [0:3];\n"
            " wire w; tri t; tri [3:0] tv; integer i; real x; event e; parameter P = 2;\n"
            " reg [7:0] sink;\n"
            " always @(a) sink = a + p4 + r + v + mem[0] + w + t + tv + i + x + P;\n"
            " always @(e) sink = 0;\nendmodule") {
        // What the processes' analysis marks.
        for (const char* n : {"r", "v", "mem", "i", "x", "e", "sink"}) elab_test::decl(d.root(), n)->referenced = true;
        // Runs after the marks, which decide whether a variable becomes a signal. Writing the
        // class text also settles how each name is read, and until then a reference gives the bare
        // name.
        header_of(d, "m");
    }
    // The name must be used somewhere in the module's text, not just declared, as a reference to
    // it is looked up.
    VIR_IdExpression* ref(const char* name) const {
        VIR_IdExpression* r = elab_test::ref(d.root(), name);
        EXPECT_NE(r, nullptr) << name;
        return r;
    }
    // The list carries input and state: a target width for reads, the copies already declared for
    // assignments. It is the caller's, so that one call can build on another.
    std::string cpp(const char* name, int mode, VR_StringList& list, int indent = 1) const {
        std::string out;
        EXPECT_EQ(ref(name)->generate_cpp(out, mode, indent, list), 0);
        return out;
    }
    // For reads without a target width; the list is thrown away.
    std::string cpp(const char* name, int mode) const {
        VR_StringList none;
        return cpp(name, mode, none);
    }
    std::string h(const char* name, int mode) const {
        // The starting text tells modes that replace it from modes that append to it.
        std::string out = "old";
        VR_StringList none;
        ref(name)->generate_h(out, mode, 1, none);
        return out;
    }
    Design d;
};

struct ReadCase {
    // One name for each kind of declaration in the module above.
    const char* name;
    const char* rvalue, *four_valued, *event, *width;
};

class Reads : public ::testing::TestWithParam<ReadCase> {};

TEST_P(Reads, FollowTheDeclaration) {
    const ReadCase& c = GetParam();
    References refs;
    EXPECT_EQ(refs.cpp(c.name, VR_RVALUE_GEN), c.rvalue);
    EXPECT_EQ(refs.cpp(c.name, VR_RVALUE_4V_GEN), c.four_valued);
    EXPECT_EQ(refs.cpp(c.name, VR_EVENT_GEN), c.event);
    // The width replaces the text even where there is none to give: a real and an event leave it
    // empty.
    EXPECT_EQ(refs.h(c.name, VR_WIDTH_GEN), c.width);
    // Port bindings and default texts give the bare name; a parameter is held by a signal.
    EXPECT_EQ(refs.h(c.name, VR_INPUT_BIND_GEN), std::string(std::string(c.name) == "P" ? "oldPARAM_" : "old") + c.name);
    EXPECT_EQ(refs.cpp(c.name, VR_DEFAULT_GEN), c.name);
}

// A one-bit bool is cast to sc_logic in four-valued places. Resolved nets are the other way round:
// they need to_bool or to_uint in two-valued places, and a vector is passed on as it is in
// four-valued ones. Ports reach their event through a finder, inner signals directly. Events and
// parameters are no signals to read, so their bare name serves everywhere.
INSTANTIATE_TEST_SUITE_P(
    Declarations, Reads,
    ::testing::Values(ReadCase{"a", "a.read()", "(sc_logic)a.read()", "a.value_changed().find_event()", "1"},
                      ReadCase{"p4", "p4.read().to_uint()", "p4.read()", "p4.value_changed().find_event()", "4"},
                      ReadCase{"r", "r.read()", "(sc_logic)r.read()", "r.value_changed_event()", "1"},
                      ReadCase{"v", "v.read()", "v.read()", "v.value_changed_event()", "8"},
                      ReadCase{"w", "w.read()", "(sc_logic)w.read()", "w.value_changed_event()", "1"},
                      ReadCase{"t", "t.read().to_bool()", "(sc_logic)t.read()", "t.value_changed_event()", "1"},
                      ReadCase{"tv", "tv.read().to_uint()", "tv.read()", "tv.value_changed_event()", "4"},
                      ReadCase{"i", "i.read()", "i.read()", "i.value_changed_event()", "32"},
                      ReadCase{"x", "x.read()", "x.read()", "x.value_changed_event()", ""},
                      ReadCase{"e", "e", "e", "e", ""},
                      ReadCase{"P", "P", "P", "P", ""}));

TEST(References, FourValuedTargetsOfOneBitCastAndVectorsDoNot) {
    References refs;
    // Each list holds the target's width as text, as an assignment passes it down.
    VR_StringList one{{"1"}}, vector{{"8"}};
    EXPECT_EQ(refs.cpp("r", VR_RVALUE_4V_GEN, one), "(sc_logic)r.read()");
    // sc_lv takes a number, not a bool.
    EXPECT_EQ(refs.cpp("r", VR_RVALUE_4V_GEN, vector), "(int)r.read()");
    // t is already four-valued, so it needs no cast for a vector target.
    EXPECT_EQ(refs.cpp("t", VR_RVALUE_4V_GEN, vector), "t.read()");
    EXPECT_EQ(refs.cpp("v", VR_RVALUE_4V_GEN, vector), "v.read()");
}

TEST(References, SensitivityItemsOncePerListWithoutParametersOrMarker) {
    References refs;
    VR_StringList list;
    std::string out;
    // The list remembers what was written: of five calls the repeats of a add nothing, and P is
    // skipped since a parameter does not change. This leaves a and v.
    for (const char* n : {"a", "P", "a", "v", "a"}) refs.ref(n)->generate_h(out, VR_SENSITIVITY_GEN, 1, list);
    EXPECT_EQ(out, " << a << v");
    // A fresh list knows nothing of the text so far, so a is written again.
    VR_StringList other;
    refs.ref("a")->generate_h(out, VR_SENSITIVITY_GEN, 1, other);
    EXPECT_EQ(out, " << a << v << a");
    // The empty connection .i() is held in the tree as a reference with a marker name, which must
    // not reach the C++ text.
    Design nc("module leaf(input i); endmodule\nmodule m; leaf u(.i()); endmodule");
    auto* marker = elab_test::ref(nc.root(), "LUMO_NOT_CONNECTED");
    ASSERT_NE(marker, nullptr);
    std::string none;
    // The list used here holds a and v but not the marker, so the empty result is no skipped
    // repeat.
    marker->generate_h(none, VR_SENSITIVITY_GEN, 1, list);
    EXPECT_EQ(none, "");
}

TEST(References, AssignmentsGoThroughTheirLocalCopy) {
    References refs;
    // Shared by the calls below: the declarations enter their names here, and the assignments look
    // them up.
    VR_StringList copies;
    // A copy is declared once per list, with the target's type and current value.
    std::string decls = refs.cpp("v", VR_TMP_DECL_GEN, copies, 2) + refs.cpp("v", VR_TMP_DECL_GEN, copies, 2) +
                        refs.cpp("r", VR_TMP_DECL_GEN, copies, 2) + refs.cpp("i", VR_TMP_DECL_GEN, copies, 2) +
                        refs.cpp("tv", VR_TMP_DECL_GEN, copies, 2);
    EXPECT_EQ(decls, "\t\tsc_uint<8> v_tmp(v.read());\n\t\tbool r_tmp(r.read());\n\t\tint i_tmp(i.read());\n"
                     "\t\tsc_lv<4> tv_tmp(tv.read());\n");
    // The caller writes the value between begin and end. It lands in the copy, and the end then
    // writes the copy to the signal, so later statements can read the new value from the copy
    // before the signal changes.
    EXPECT_EQ(refs.cpp("v", VR_LVALUE_BEGIN_GEN, copies), "\tv_tmp = ");
    EXPECT_EQ(refs.cpp("v", VR_LVALUE_END_GEN, copies), ";\n\tv = v_tmp;\n");
    // No copy of w was declared in this list, so it is assigned directly and its end is just the
    // semicolon.
    EXPECT_EQ(refs.cpp("w", VR_LVALUE_BEGIN_GEN, copies, 2), "\t\tw = ");
    EXPECT_EQ(refs.cpp("w", VR_LVALUE_END_GEN, copies), ";\n");
    // A timed end takes the wait text from the top of the list.
    copies.push_back("\twait(1, SC_NS);\n");
    EXPECT_EQ(refs.cpp("v", VR_LVALUE_END_TIMED_GEN, copies), ";\n\twait(1, SC_NS);\n\tv = v_tmp;\n");
    // With an empty list there is no wait text to take, and the end must manage without one.
    VR_StringList empty;
    EXPECT_EQ(refs.cpp("w", VR_LVALUE_END_TIMED_GEN, empty), ";\n");
    EXPECT_EQ(refs.cpp("w", VR_LOCAL_DECL_GEN, copies), "");
}

TEST(References, AnalysisMarksTheDeclarationAndWidthReplacesTheText) {
    Design d("module m; reg [5:0] q; reg s; always @(s) q = 1; endmodule");
    auto* q = elab_test::ref(d.root(), "q");
    std::string out = "scratch";
    // The mark goes on the declaration and not on the reference, so the header can see it. The
    // text passed in stays as it was.
    q->generate_h(out, VR_ANALYSIS_GEN, 1, NULLStrList);
    EXPECT_TRUE(elab_test::decl(d.root(), "q")->referenced);
    EXPECT_EQ(out, "scratch");
    // Before its declaration is written, a name reads bare.
    EXPECT_EQ(std::string(q->get_id()->read_suffix), "");
    header_of(d, "m");
    // The range [5:0] gives 6, which takes the place of the scratch text.
    q->generate_h(out, VR_WIDTH_GEN, 1, NULLStrList);
    EXPECT_EQ(out, "6");
}

}  // namespace
