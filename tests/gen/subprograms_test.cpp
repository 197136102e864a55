// Tasks and functions as member functions, and calls of user tasks with the copies of their
// output arguments.
#include "gen/subprograms_gen.h"
#include "gen_fixture.h"

namespace {

using gen_test::Design;
using gen_test::header_of;

bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Searches only the module's own item list and gives the first item of kind T with that name, or
// null. The name is tested before use because an item may have none, and a null text must not
// reach std::string.
template <class T>
T* item(const Design& d, const std::string& module, const char* name) {
    for (VIR* it : *d.module(module)->get_other_items())
        if (auto* x = vir_cast<T>(it))
            if (x->get_name() && std::string(x->get_name()->get_name()) == name) return x;
    return nullptr;
}

// Covers the mapping of directions: an input becomes a value parameter, an output or inout a
// reference, and a width of one bit a plain bool.
TEST(Task, ArgumentsByValueAndByReference) {
    // The reg r stands between the ports on purpose: it is a local of the task, so it must not
    // show up in the parameter list.
    Design d("module m;\n  task t;\n    input a; reg r; input [7:0] b; output [7:0] q; inout [1:0] io;\n"
             "    begin end\n  endtask\n  task none; begin end endtask\nendmodule");
    const std::string h = header_of(d, "m");
    EXPECT_TRUE(has(h, "\n\t//Tasks & Functions Declaration...\n"
                       "\tvoid t(bool a, sc_uint<8> b, sc_uint<8> &q, sc_uint<2> &io);\n\tvoid none();\n")) << h;
    const std::string body = gen_test::body_of(d, "m");
    // With a start position of 0, rfind can match only at the very beginning, so the result 0
    // means that the body opens with this definition.
    EXPECT_EQ(body.rfind("\nvoid m::t(bool a, sc_uint<8> b, sc_uint<8> &q, sc_uint<2> &io)\n{\n", 0), 0u) << body;
    EXPECT_TRUE(has(body, "}\n\nvoid m::none()\n{\n")) << body;
}

TEST(Task, DefinitionOfAClassTemplateStandsInTheHeader) {
    // The parameter W turns the module into a class template, and a template member must be
    // visible wherever it is instantiated, which leaves nothing for the body text.
    Design d("module m #(parameter W = 2) ();\n  task t; input [W-1:0] a; begin end endtask\nendmodule");
    const std::string h = header_of(d, "m");
    EXPECT_TRUE(has(h, "\ntemplate<int W>\nvoid m<W>::t(")) << h;
    EXPECT_EQ(gen_test::body_of(d, "m"), "");
}

// One row per return type: the Verilog head goes between "function" and the name f, and the other
// two fields hold what it must produce.
struct ReturnCase {
    const char* head;
    const char* prototype;  // after the tab
    // The width is kept as text, since it can be an expression such as P.
    const char* width;
};

class FunctionReturn : public ::testing::TestWithParam<ReturnCase> {};

// The width is the distance between the bounds plus one, whichever bound is larger: [7:0] and
// [0:7] both give 8, while [P:1] gives P-1+1 and stays symbolic as P. Ranges above 64 bits need
// the big type, as sc_uint ends at 64.
TEST_P(FunctionReturn, FollowsRangeTypeAndSignedness) {
    Design d(std::string("module m #(parameter P = 8) ();\n  function ") + GetParam().head + " f;\n    input a; f = a;\n"
             "  endfunction\nendmodule");
    const std::string h = header_of(d, "m");
    EXPECT_TRUE(has(h, std::string("\n\t") + GetParam().prototype + "\n")) << h;
    // Read after the header has been generated, like the prototype checked above it.
    EXPECT_EQ(item<VIR_FunctionDeclaration>(d, "m", "f")->width_text, GetParam().width);
}

INSTANTIATE_TEST_SUITE_P(
    Functions, FunctionReturn,
    ::testing::Values(ReturnCase{"", "bool f(bool a);", "1"},
                      ReturnCase{"[7:0]", "sc_uint<8> f(bool a);", "8"},
                      ReturnCase{"[0:7]", "sc_uint<8> f(bool a);", "8"},
                      ReturnCase{"signed [3:0]", "sc_int<4> f(bool a);", "4"},
                      ReturnCase{"[71:0]", "sc_biguint<72> f(bool a);", "72"},
                      ReturnCase{"[63:0]", "sc_uint<64> f(bool a);", "64"},
                      ReturnCase{"[P:1]", "lumo_uint<P> f(bool a);", "P"},
                      ReturnCase{"integer", "int f(bool a);", "32"},
                      ReturnCase{"real", "double f(bool a);", "1"},
                      ReturnCase{"time", "sc_dt::uint64 f(bool a);", "64"}));

TEST(Function, DefinitionKeepsTheResultInALocalOfItsName) {
    // The body assigns to the function's own name, so the C++ member needs a local called inc to
    // hold the value until the return. The reg between the two inputs again has to stay out of the
    // parameters.
    Design d("module top;\n  function [7:0] inc;\n    input [7:0] a; reg r; input b;\n    inc = a;\n"
             "  endfunction\nendmodule");
    header_of(d, "top");
    const std::string body = gen_test::body_of(d, "top");
    EXPECT_EQ(body.rfind("\nsc_uint<8> top::inc(sc_uint<8> a, bool b) \n{\n\tsc_uint<8> inc;\n\n", 0), 0u) << body;
    EXPECT_TRUE(has(body, "\treturn inc;\n}\n")) << body;
}

// A call copies outputs and inouts given as plain names, and writes them back after the call.
TEST(TaskCall, OutputsComeBackThroughCopies) {
    // The first call passes plain names and the second passes selects, w[7:0] and z[1:0], so that
    // both ways of naming a copy are met.
    Design d("module m;\n  reg [7:0] x, y; reg [1:0] z; reg [7:0] w;\n"
             "  task add; input [7:0] a; output [7:0] s; inout [1:0] io; begin end endtask\n"
             "  initial add(x, y, z);\n  initial add(x, w[7:0], z[1:0]);\nendmodule");
    header_of(d, "m");
    std::vector<VIR_TaskEnable*> calls;
    // Each initial holds the call directly, without begin and end, so its statement is the task
    // enable itself; with another statement the cast gives null, which the assertions catch.
    for (VIR* it : *d.module("m")->get_other_items())
        if (auto* i = vir_cast<VIR_Initial>(it)) calls.push_back(vir_cast<VIR_TaskEnable>(i->get_st()));
    ASSERT_EQ(calls.size(), 2u);
    ASSERT_NE(calls[0], nullptr);
    std::string scratch, out;
    EXPECT_EQ(gen::user_task_call_h(*calls[0], scratch, VR_ANALYSIS_GEN, 2, NULLStrList), 0);
    // The call must be bound to the very declaration node found in the module, because the
    // directions of the arguments are known only there.
    EXPECT_EQ(calls[0]->task_decl, item<VIR_TaskDeclaration>(d, "m", "add"));
    // The local declaration pass adds nothing: the copies are declared inside the braces that the
    // statement pass writes.
    EXPECT_EQ(gen::user_task_call_cpp(*calls[0], out, VR_LOCAL_DECL_GEN, 2, NULLStrList), 0);
    EXPECT_EQ(out, "");
    EXPECT_EQ(gen::user_task_call_cpp(*calls[0], out, VR_STATEMENT_GEN, 2, NULLStrList), 0);
    // The first 26 characters end just after the line that declares y_tmp. An output copy starts
    // without a value, whereas the inout copy z_tmp is initialised because the task may read it.
    EXPECT_EQ(out.substr(0, 26), "\t\t{\n\t\tsc_uint<8> y_tmp;\n\t\t") << out;
    EXPECT_TRUE(has(out, "\t\tsc_uint<2> z_tmp = ")) << out;
    EXPECT_TRUE(has(out, "\t\tadd(")) << out;
    // Write-back follows the call in argument order, and the closing brace ends the life of the
    // copies.
    EXPECT_TRUE(has(out, ", y_tmp, z_tmp);\n\t\ty = y_tmp;\n\t\tz = z_tmp;\n\t\t}\n")) << out;
    // A select goes through a copy named after its formal, written back as an assignment to the
    // select is.
    out.clear();
    ASSERT_NE(calls[1], nullptr);
    // Runs at depth 1 instead of 2, so each expected line begins with a single tab.
    EXPECT_EQ(gen::user_task_call_cpp(*calls[1], out, VR_STATEMENT_GEN, 1, NULLStrList), 0);
    EXPECT_EQ(out.rfind("\t{\n\tsc_uint<8> s_arg;\n\tsc_uint<2> io_arg = ", 0), 0u) << out;
    EXPECT_TRUE(has(out, "\tadd(x, s_arg, io_arg);\n")) << out;
}

}  // namespace
