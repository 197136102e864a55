// The test bed itself: each folder under broken/ fails in the way its name says, and the
// runner names that failure with the line that shows it.
#include <gtest/gtest.h>

#include "e2e/runner.h"

namespace {

// The limit of 3 s instead of the default 30 lets the timeout case end soon. build_model keeps its
// default of true, so tests that need a model skip themselves when LUMO_E2E_BUILD_MODEL is off.
e2e::Setup setup() {
    e2e::Setup s;
    s.lumo = LUMO_BINARY;
    s.runtime_dir = LUMO_RUNTIME_DIR;
    s.work_root = LUMO_E2E_WORK;
    s.run_seconds = 3;
    return s;
}

struct Broken {
    const char* folder;
    e2e::Outcome outcome;
    const char* detail;  // a piece of the reported line
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Broken.
// It makes failures show the folder instead of the struct's raw bytes.
void PrintTo(const Broken& b, std::ostream* os) { *os << b.folder; }

class BrokenCase : public ::testing::TestWithParam<Broken> {};

TEST_P(BrokenCase, IsNamed) {
    if (!LUMO_E2E_BUILD_MODEL && GetParam().outcome != e2e::Outcome::translate_error) GTEST_SKIP();
    e2e::Result r = e2e::run_case(std::string(LUMO_E2E_DIR "/broken/") + GetParam().folder, setup());
    EXPECT_EQ(r.outcome, GetParam().outcome) << e2e::outcome_name(r.outcome) << ": " << r.detail;
    // The detail is searched for, not compared whole, since the reported line may hold more than
    // the fixed piece.
    EXPECT_NE(r.detail.find(GetParam().detail), std::string::npos) << r.detail;
}

// The folder also becomes the test's name, so it must be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Runner, BrokenCase,
    ::testing::Values(Broken{"translate_error", e2e::Outcome::translate_error, "Error"},
                      Broken{"compile_error", e2e::Outcome::compile_error, "#error VIR_Generate"},
                      Broken{"run_crash", e2e::Outcome::run_crash, "Error: "},
                      Broken{"timeout", e2e::Outcome::timeout, "no end within"},
                      Broken{"mismatch", e2e::Outcome::mismatch, "line 1: expected \"PASSED\""}),
    [](const ::testing::TestParamInfo<Broken>& info) { return std::string(info.param.folder); });

// In the first folder -n changes the generated text, so the model is built and its mismatch is
// found. In the second the text stays the same, so run_case returns pass without building it,
// though the Runner suite expects a mismatch from that very folder when no option is added.
TEST(FurtherOptions, BuildTheModelWhenTheyChangeTheText) {
    if (!LUMO_E2E_BUILD_MODEL) GTEST_SKIP();
    e2e::Setup s = setup();
    s.extra_args = {"-n"};
    e2e::Result r = e2e::run_case(LUMO_E2E_DIR "/broken/mismatch_with_n", s);
    EXPECT_EQ(r.outcome, e2e::Outcome::mismatch) << e2e::outcome_name(r.outcome) << ": " << r.detail;
    // The same text without them: the run without them is the judge.
    EXPECT_EQ(e2e::run_case(LUMO_E2E_DIR "/broken/mismatch", s).outcome, e2e::Outcome::pass);
}

TEST(KernelReports, AreLeftOut) {
    const std::string out =
        "a\n\nInfo: (I702) something\nIn file: x.cpp:1\nIn process: top.p @ 0 s\nb\n\nWarning: (W715) w\n"
        "In file: y.cpp:2";
    EXPECT_EQ(e2e::strip_kernel_reports(out), "a\nb\n");
    // A blank line with no report after it is the model's own and must survive.
    EXPECT_EQ(e2e::strip_kernel_reports("x\n\ny\n"), "x\n\ny\n");
    EXPECT_EQ(e2e::strip_kernel_reports("\nWarning: (W711) name: \\a[1]:\n\tmore\n\tand more\nIn file: z.cpp:3\nc\n"),
              "c\n");
}

TEST(VcdStart, ComparesTheDumpedValuesByName) {
    // The change to b0 after #1 lies outside the $dumpvars block, so r must still compare as
    // b1001.
    const std::string vcd = "$var wire    4  aaaaa  r [3:0]  $end\n$var wire 1 aaaab clk $end\n$dumpvars\n"
                            "b1001 aaaaa\n1aaaab\n$end\n#1\nb0 aaaaa\n";
    EXPECT_EQ(e2e::vcd_start_difference("r b1001\nclk 1\n", vcd), "");
    EXPECT_EQ(e2e::vcd_start_difference("clk 0\n", vcd), "VCD at time 0: clk expected 0, got 1");
    EXPECT_EQ(e2e::vcd_start_difference("q 1\n", vcd), "VCD at time 0: q expected 1, got <none>");
}

TEST(FirstDifference, NamesTheLine) {
    EXPECT_EQ(e2e::first_difference("a\nb\n", "a\nb\n"), "");
    EXPECT_EQ(e2e::first_difference("a\nb\n", "a\nc\n"), "line 2: expected \"b\", got \"c\"");
    EXPECT_EQ(e2e::first_difference("a\n", "a\nextra\n"), "line 2: expected \"<no line>\", got \"extra\"");
}

}  // namespace
