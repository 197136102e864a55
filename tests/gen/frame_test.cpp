// The generation frame: the contract's defaults and refusals, the module class layout, the
// merging of continuous assignments.
#include "gen/gen.h"
#include "gen_fixture.h"

namespace {

using gen_test::Design;
using gen_test::header_of;
using gen_test::Options;

// A node class that overrides neither method appends this one comment line and returns 0. The text
// follows the "x" directly and without tabs, which shows that neither mode nor indentation plays a
// part.
TEST(Contract, NodeListsKeepTheRootDefault) {
    VIR_List<VIR> list;
    std::string out = "x";
    EXPECT_EQ(list.generate_h(out, VR_DEFAULT_GEN, 3, NULLStrList), 0);
    EXPECT_EQ(list.generate_cpp(out, VR_STATEMENT_GEN, 3, NULLStrList), 0);
    EXPECT_EQ(out, "x//VIR not converted!\n//VIR not converted!\n");
}

// The first refusal adds a newline because "text" leaves its line open. The next two find the line
// already ended and add none, so no blank lines appear between them.
TEST(Contract, RefusalsStartTheirOwnLineWhateverTheIndentation) {
    auto* loop = VIR_GenerateLoop::get();
    std::string out = "text";
    for (int mode : {VR_DEFAULT_GEN, VR_CTOR_GEN, VR_ANALYSIS_GEN}) loop->generate_h(out, mode, 4, NULLStrList);
    EXPECT_EQ(out,
              "text\n#error VIR_GenerateLoop not converted!\n#error VIR_GenerateLoop not converted!\n"
              "#error VIR_GenerateLoop not converted!\n");
    // Nodes obtained with get() outside a design are handed back here by the test itself.
    VIRBase::release(loop);
}

// A statement is visited by several passes. If each of them wrote the refusal, one statement would
// produce several #error lines, some in places where no statement belongs, so the analysis and
// declaration passes return 0 and write nothing.
TEST(Contract, ProceduralContinuousAssignmentsRefuseOnlyInTheirPlace) {
    Design d("module m; reg q; wire a; always force q = a; endmodule");
    auto* pca = elab_test::first<VIR_ProceduralContinuousAssignment>(d.root());
    ASSERT_NE(pca, nullptr);
    std::string out;
    VR_StringList sens;
    EXPECT_EQ(pca->generate_h(out, VR_ANALYSIS_GEN, 1, NULLStrList), 0);
    EXPECT_EQ(pca->generate_cpp(out, VR_LOCAL_DECL_GEN, 1, sens), 0);
    EXPECT_EQ(out.find("#error"), std::string::npos) << out;
    out.clear();
    pca->generate_cpp(out, VR_STATEMENT_GEN, 2, NULLStrList);
    // At the start of an empty text no newline is needed in front, and the indentation of 2 is
    // ignored.
    EXPECT_EQ(out, "#error VIR_ProceduralContinuousAssignment not converted!\n");
}

// Section headings such as the one for ports appear only when the section has content. The
// constructor is written regardless, and the body text is empty.
TEST(ModuleClass, EmptyModuleHasNoSections) {
    Design d("module m; endmodule");
    EXPECT_EQ(header_of(d, "m"), "\nSC_MODULE(m) \n{\n\t//Constructor Declaration...\n\tSC_CTOR(m)\n\t{\t}\n};\n");
    EXPECT_EQ(gen_test::body_of(d, "m"), "");
}

// Calling rfind with position 0 tests for a prefix, so what follows the local parameters is left
// open. Both parameters become int, and the localparam turns into a class constant instead of a
// template argument.
TEST(ModuleClass, ParametersAreTemplateArgumentsWithoutOptionP) {
    Design d("module m #(parameter W = 8, parameter signed S = -1) (input a);\n"
             "  localparam L = 2;\nendmodule");
    std::string h = header_of(d, "m");
    EXPECT_EQ(h.rfind("\ntemplate<int W = 8, int S = -1>\nSC_MODULE(m) \n{"
                      "\n\t//Local Parameters Declaration...\n\tstatic constexpr int L = 2;\n",
                      0),
              0u)
        << h;
    auto* m = d.module("m");
    // This header has no default values, because C++ does not allow them to be repeated where
    // members of the template are defined outside the class.
    EXPECT_EQ(m->template_header, "\ntemplate<int W, int S>");
    EXPECT_EQ(m->template_args, "<W, S>");
    EXPECT_TRUE(m->is_template);
}

// With the option set before the design is built, W moves from the template line into the class,
// ahead of L and the ports, and the template header is empty.
TEST(ModuleClass, OptionPMakesEveryParameterAStaticConstMember) {
    Options o;
    o.settings.no_template_params = true;
    Design d("module m #(parameter W = 8) (input a);\n  localparam L = 2;\nendmodule");
    std::string h = header_of(d, "m");
    EXPECT_EQ(h.rfind("\nSC_MODULE(m) \n{\n\t//Local Parameters Declaration...\n\tstatic constexpr int W = 8;\n"
                      "\tstatic constexpr int L = 2;\n\n\t//Interface Ports...\n",
                      0),
              0u)
        << h;
    EXPECT_EQ(d.module("m")->template_header, "");
}

// The two nmos switches are separated by a tranif1 on purpose: the refusals follow the source
// order and are not collected by kind. The specify block is refused in the body text, not in the
// class.
TEST(ModuleClass, RefusedItemsStandAfterTheInstancesInItemOrder) {
    Design d("module m(a, b, c);\n  inout a, b; input c;\n  nmos n1(a, b, c);\n  tranif1 t1(a, b, c);\n"
             "  nmos n2(a, b, c);\n  pullup (strong1) p(a);\n  genvar i;\n"
             "  specify (c => a) = 1; endspecify\nendmodule");
    std::string h = header_of(d, "m");
    const std::string refusals =
        "\t//Interface Ports...\n\tsc_inout<bool>\ta;\n\tsc_inout<bool>\tb;\n\tsc_in<bool>\tc;\n"
        "#error VIR_MOSSwitchInstantiation not converted!\n#error VIR_PassEnSwitchInstantiation not converted!\n"
        "#error VIR_MOSSwitchInstantiation not converted!\n#error VIR_PullGateInstantiation not converted!\n"
        "\n\t//Constructor Declaration...";
    EXPECT_NE(h.find(refusals), std::string::npos) << h;
    EXPECT_EQ(gen_test::body_of(d, "m"), "#error SpecifyBlock is not supported.\n");
}

// Continuous assignments before the class is written.
struct MergeCase {
    const char* items;
    // Counts the assignments that remain among the module's items. The next field counts those
    // folded into the first one, not including that one itself, so three bits of one vector give 1
    // and 2.
    std::size_t assignments_left;
    std::size_t merged_into_first;
    bool part_selects, wired_and, wired_or;
};

class Merge : public ::testing::TestWithParam<MergeCase> {};

// Merging happens while the class is written, which is why header_of runs before the items are
// counted.
TEST_P(Merge, FoldsAssignmentsIntoTheFirstOfTheirGroup) {
    const MergeCase& c = GetParam();
    Design d(std::string("module m(a, b);\n input [3:0] a; input b;\n") + c.items + "\nendmodule");
    header_of(d, "m");
    std::size_t left = 0;
    // The first remaining assignment in item order receives the others, so the flags and the
    // merged list are checked on it alone.
    VIR_ContinuousAssignment* first = nullptr;
    for (VIR* item : *d.module("m")->get_other_items())
        if (auto* ca = vir_cast<VIR_ContinuousAssignment>(item)) {
            if (!first) first = ca;
            ++left;
        }
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(left, c.assignments_left);
    EXPECT_EQ(first->merged_assignments->size(), c.merged_into_first);
    EXPECT_EQ(first->merged_part_selects, c.part_selects);
    EXPECT_EQ(first->wired_and, c.wired_and);
    EXPECT_EQ(first->wired_or, c.wired_or);
}

// Assignments are grouped by target: v and w stay apart, leaving 2 with one folded into the first.
// A bit of v and the whole of v do not merge. A wand with a single driver keeps wired_and false,
// since there is nothing to combine.
INSTANTIATE_TEST_SUITE_P(
    Assignments, Merge,
    ::testing::Values(
        MergeCase{"wire [3:0] v; assign v[0] = b; assign v[2:1] = a[1:0]; assign v[3] = b;", 1, 2, true, false, false},
        MergeCase{"wire [3:0] v, w; assign v[0] = b; assign w[0] = b; assign v[1] = b;", 2, 1, true, false, false},
        MergeCase{"wire [3:0] v; assign v[0] = b; assign v = a;", 2, 0, false, false, false},
        MergeCase{"wand x; assign x = b; assign x = a[0];", 1, 1, false, true, false},
        MergeCase{"trior x; assign x = b; assign x = a[0]; assign x = a[1];", 1, 2, false, false, true},
        MergeCase{"wand x; assign x = b;", 1, 0, false, false, false}));

// Two drivers of a plain wire can disagree, which Verilog resolves to x, so x needs a four-valued
// type. The singly driven y stays two-valued.
TEST(Merge, AWireDrivenTwiceBecomesFourValued) {
    Design d("module m(a, b);\n input a, b; wire x, y;\n assign x = a; assign x = b; assign y = a;\nendmodule");
    header_of(d, "m");
    EXPECT_TRUE(elab_test::decl(d.root(), "x")->four_valued);
    EXPECT_FALSE(elab_test::decl(d.root(), "y")->four_valued);
}

// Each character outside the set becomes one underscore, so the length is kept and no path
// separator survives. Different names can give the same result: "a-b" and "a/b" both become a_b.
TEST(FileNames, KeepOnlyLettersDigitsAndUnderscores) {
    EXPECT_EQ(gen::file_safe("ok_Name9"), "ok_Name9");
    EXPECT_EQ(gen::file_safe("../a/b-c\\d"), "___a_b_c_d");
}

}  // namespace
