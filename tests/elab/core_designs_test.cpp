// Whole designs elaborate without a message and leave every node linked: the designs of
// this folder, the example, and the input of every command-line case that runs clean.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "driver/driver.h"
#include "driver/names.h"
#include "elab_fixture.h"

namespace fs = std::filesystem;

namespace {

using namespace elab_test;

std::string read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

class CoreDesigns : public ::testing::TestWithParam<const char*> {};

TEST_P(CoreDesigns, ElaborateCleanlyAndFullyLinked) {
    std::string text = read(fs::path(LUMO_TESTS_DIR) / GetParam());
    ASSERT_FALSE(text.empty()) << GetParam();
    Design d(text);
    ASSERT_EQ(d.parse_errors, 0) << d.parse_log;
    EXPECT_EQ(d.log, "");
    EXPECT_EQ(d.unlinked(), "");
}

INSTANTIATE_TEST_SUITE_P(Files, CoreDesigns,
                         ::testing::Values("elab/designs/behavioural.v", "elab/designs/structural.v",
                                           "../examples/counter.v"));

// The input files of a command-line case, in argument order.
std::vector<std::string> inputs_of(const fs::path& dir) {
    std::vector<std::string> files;
    std::istringstream in(read(dir / "args"));
    bool top_name = false;
    for (std::string arg; std::getline(in, arg);) {
        if (top_name) {
            top_name = false;
        } else if (arg == "-m") {
            top_name = true;
        } else if (!arg.empty() && arg[0] != '-') {
            files.push_back(arg);
        }
    }
    return files;
}

// Runs the driver's preprocessing and parsing over the case's inputs, then elaborates the
// merged design; returns the problems found (empty when clean and linked).
std::string elaborate_case(const fs::path& dir) {
    fs::path work = fs::path(::testing::TempDir()) / ("elab_case_" + std::to_string(getpid()));
    fs::remove_all(work);
    fs::create_directories(work);
    if (fs::exists(dir / "in")) fs::copy(dir / "in", work, fs::copy_options::recursive);
    ErrorLogger logger;
    ErrorLogger* saved = errStream;
    errStream = &logger;
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();  // the parser engine's own lines
    std::string problems;
    for (const std::string& name : inputs_of(dir)) {
        std::string path = (work / name).string();
        if (!preprocess(path, extract_file_path(path)) || !syntax_analysis(path, extract_file_path(path)))
            problems += "front end failed on " + name + "\n";
    }
    if (problems.empty() && global_parser && global_parser->root) {
        global_parser->root->prune();
        problems += tree_check::Checker(global_parser->root).report();
    }
    std::string log = ::testing::internal::GetCapturedStdout();
    ::testing::internal::GetCapturedStderr();
    if (logger.error_count) problems += log;
    if (global_parser) global_parser->release();
    delete global_parser;
    global_parser = nullptr;
    errStream = saved;
    fs::remove_all(work);
    return problems;
}

TEST(CoreDesigns, CleanCommandLineCasesAreFullyLinked) {
    int checked = 0;
    for (const auto& group : fs::directory_iterator(fs::path(LUMO_TESTS_DIR) / "cli" / "cases")) {
        for (const auto& entry : fs::directory_iterator(group.path())) {
            fs::path dir = entry.path();
            if (read(dir / "expected" / "stdout").find("Successfully done.") == std::string::npos) continue;
            if (inputs_of(dir).empty()) continue;
            EXPECT_EQ(elaborate_case(dir), "") << dir;
            ++checked;
        }
    }
    EXPECT_GT(checked, 0);
}

}  // namespace
