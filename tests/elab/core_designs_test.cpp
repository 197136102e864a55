// Whole designs elaborate without a message and leave every node linked: the designs of
// this folder, the example, and the input of every command-line case that runs clean.
#include <gtest/gtest.h>

#include "design_cases.h"
#include "elab_fixture.h"

namespace {

using namespace elab_test;
using namespace design_cases;

class CoreDesigns : public ::testing::TestWithParam<const char*> {};

TEST_P(CoreDesigns, ElaborateCleanlyAndFullyLinked) {
    std::string text = read(fs::path(LUMO_TESTS_DIR) / GetParam());
    ASSERT_FALSE(text.empty()) << GetParam();
    Design d(text);
    ASSERT_EQ(d.parse_errors, 0) << d.parse_log;
    EXPECT_EQ(d.log, "");
    EXPECT_EQ(d.unlinked(), "");
}

INSTANTIATE_TEST_SUITE_P(Files, CoreDesigns, ::testing::ValuesIn(kDesignFiles));

// Runs the driver's preprocessing and parsing over the case's inputs, then elaborates the
// merged design; returns the problems found (empty when clean and linked).
std::string elaborate_case(const fs::path& dir) {
    Run run = run_case(dir, "elab_case", [](VIR_SourceText* root) {
        root->prune();
        return tree_check::Checker(root).report();
    });
    return run.errors ? run.problems + run.log : run.problems;
}

TEST(CoreDesigns, CleanCommandLineCasesAreFullyLinked) {
    int checked = 0;
    for (const fs::path& dir : clean_cli_cases()) {
        EXPECT_EQ(elaborate_case(dir), "") << dir;
        ++checked;
    }
    EXPECT_GT(checked, 0);
}

}  // namespace
