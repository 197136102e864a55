// Clean designs pass the checks without an Error: the designs of this folder, the example,
// and the input of every command-line case that runs clean, read through the driver's front
// end. Warnings are allowed.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "checks_fixture.h"
#include "driver/driver.h"
#include "driver/names.h"

namespace fs = std::filesystem;

namespace {

std::string read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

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

INSTANTIATE_TEST_SUITE_P(Files, CleanDesigns,
                         ::testing::Values("elab/designs/behavioural.v", "elab/designs/structural.v",
                                           "../examples/counter.v"));

// The input files of a command-line case, in argument order.
std::vector<std::string> inputs_of(const fs::path& dir) {
    std::vector<std::string> files;
    std::istringstream in(read(dir / "args"));
    bool top_name = false;
    for (std::string arg; std::getline(in, arg);) {
        if (top_name)
            top_name = false;
        else if (arg == "-m")
            top_name = true;
        else if (!arg.empty() && arg[0] != '-')
            files.push_back(arg);
    }
    return files;
}

// Reads the case's inputs as the driver does, elaborates and checks the merged design;
// returns the Error lines of both phases.
std::string check_case(const fs::path& dir) {
    fs::path work = fs::path(::testing::TempDir()) / ("checks_case_" + std::to_string(getpid()));
    fs::remove_all(work);
    fs::create_directories(work);
    if (fs::exists(dir / "in")) fs::copy(dir / "in", work, fs::copy_options::recursive);
    ErrorLogger logger;
    ErrorLogger* saved = errStream;
    errStream = &logger;
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    std::string problems;
    for (const std::string& name : inputs_of(dir)) {
        std::string path = (work / name).string();
        if (!preprocess(path, extract_file_path(path)) || !syntax_analysis(path, extract_file_path(path)))
            problems += "front end failed on " + name + "\n";
    }
    if (problems.empty() && global_parser && global_parser->root) {
        global_parser->root->prune();
        global_parser->root->semantic_chk();
    }
    problems += errors_of(::testing::internal::GetCapturedStdout());
    ::testing::internal::GetCapturedStderr();
    if (global_parser) global_parser->release();
    delete global_parser;
    global_parser = nullptr;
    errStream = saved;
    fs::remove_all(work);
    return problems;
}

// Cases that parse and elaborate cleanly but bind constants, expressions or nothing to ports,
// which the checks report (2009, 2011) by design.
const std::set<std::string> binds_expressions_to_ports = {
    "grammar_structure/instances_and_generate",
    "grammar_structure/structural_design",
};

TEST(CleanDesigns, CommandLineCasesThatRunCleanPassTheChecks) {
    int checked = 0;
    const fs::path cases = fs::path(LUMO_TESTS_DIR) / "cli" / "cases";
    for (const auto& group : fs::directory_iterator(cases)) {
        for (const auto& entry : fs::directory_iterator(group.path())) {
            fs::path dir = entry.path();
            if (binds_expressions_to_ports.count(fs::relative(dir, cases).generic_string())) continue;
            if (read(dir / "expected" / "stdout").find("Successfully done.") == std::string::npos) continue;
            if (inputs_of(dir).empty()) continue;
            EXPECT_EQ(check_case(dir), "") << dir;
            ++checked;
        }
    }
    EXPECT_GT(checked, 0);
}

}  // namespace
