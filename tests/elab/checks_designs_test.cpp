// Clean designs pass the checks without an Error: the designs of this folder, the example,
// and the input of every command-line case that runs clean, read through the driver's front
// end. Warnings are allowed.
#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "checks_fixture.h"
#include "design_cases.h"

namespace {

using namespace design_cases;

// The lines of a log that report an Error.
std::string errors_of(const std::string& log) {
    std::istringstream in(log);
    std::string out;
    for (std::string line; std::getline(in, line);)
        if (line.rfind("Error", 0) == 0) out += line + "\n";
    return out;
}

class CleanDesigns : public ::testing::TestWithParam<const char*> {};

TEST_P(CleanDesigns, PassTheChecks) {
    std::string text = read(fs::path(LUMO_TESTS_DIR) / GetParam());
    ASSERT_FALSE(text.empty()) << GetParam();
    checks_test::Checked c(text);
    ASSERT_EQ(c.design.parse_errors, 0) << c.design.parse_log;
    ASSERT_EQ(c.design.errors, 0) << c.design.log;
    EXPECT_EQ(errors_of(c.log), "");
    EXPECT_EQ(c.errors, 0);
}

INSTANTIATE_TEST_SUITE_P(Files, CleanDesigns, ::testing::ValuesIn(kDesignFiles));

// Reads the case's inputs as the driver does, elaborates and checks the merged design;
// returns the Error lines of both phases.
std::string check_case(const fs::path& dir) {
    Run run = run_case(dir, "checks_case", [](VIR_SourceText* root) {
        root->prune();
        root->semantic_chk();
        return std::string();
    });
    return run.problems + errors_of(run.log);
}

// Cases that parse and elaborate cleanly but bind constants, expressions or nothing to ports,
// which the checks report (2009, 2011) by design.
const std::set<std::string> binds_expressions_to_ports = {
    "grammar_structure/instances_and_generate",
    "grammar_structure/structural_design",
};

// Cases that disable the task around a statement, which generation translates and the checks
// report (2603: not a block) by design.
const std::set<std::string> disables_tasks = {
    "gen_control/disable_task",
};

// A case that calls a function in constant expressions, which the checks report (2008) and
// generation refuses.
const std::set<std::string> calls_functions_in_constants = {"gen_frame/constant_calls"};

TEST(CleanDesigns, CommandLineCasesThatRunCleanPassTheChecks) {
    int checked = 0;
    const fs::path cases = fs::path(LUMO_TESTS_DIR) / "cli" / "cases";
    for (const fs::path& dir : clean_cli_cases()) {
        const std::string name = fs::relative(dir, cases).generic_string();
        if (binds_expressions_to_ports.count(name) || disables_tasks.count(name) ||
            calls_functions_in_constants.count(name))
            continue;
        EXPECT_EQ(check_case(dir), "") << dir;
        ++checked;
    }
    EXPECT_GT(checked, 0);
}

}  // namespace
