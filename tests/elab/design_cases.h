// Test helpers of the whole-design tests: the designs of this folder and the example, and the
// command-line cases that run clean, read through the driver's front end as a run does.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "driver/ErrorLogger.h"
#include "driver/driver.h"
#include "driver/names.h"
#include "frontend/verilog_parser.h"

namespace design_cases {

namespace fs = std::filesystem;

inline std::string read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Whole designs, relative to the tests folder.
inline const char* const kDesignFiles[] = {"elab/designs/behavioural.v", "elab/designs/structural.v",
                                           "../examples/counter.v"};

// The input files of a command-line case, in argument order.
inline std::vector<std::string> inputs_of(const fs::path& dir) {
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

// The folders of the command-line cases whose run succeeds on input files.
inline std::vector<fs::path> clean_cli_cases() {
    std::vector<fs::path> dirs;
    for (const auto& group : fs::directory_iterator(fs::path(LUMO_TESTS_DIR) / "cli" / "cases")) {
        for (const auto& entry : fs::directory_iterator(group.path())) {
            const fs::path& dir = entry.path();
            if (read(dir / "expected" / "stdout").find("Successfully done.") == std::string::npos) continue;
            if (inputs_of(dir).empty()) continue;
            dirs.push_back(dir);
        }
    }
    return dirs;
}

struct Run {
    std::string problems;  // inputs the front end failed on, then what the phases returned
    std::string log;       // standard output of the whole run
    long errors = 0;       // Errors logged by the whole run
};

// Reads the case's inputs from a fresh copy of its in/ folder as the driver does and, when the
// front end succeeds, runs `phases` over the merged design.
inline Run run_case(const fs::path& dir, const std::string& work_name,
                    const std::function<std::string(VIR_SourceText*)>& phases) {
    fs::path work = fs::path(::testing::TempDir()) / (work_name + "_" + std::to_string(getpid()));
    fs::remove_all(work);
    fs::create_directories(work);
    if (fs::exists(dir / "in")) fs::copy(dir / "in", work, fs::copy_options::recursive);
    ErrorLogger logger;
    ErrorLogger* saved = errStream;
    errStream = &logger;
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();  // the parser engine's own lines
    Run run;
    std::vector<std::string> paths;
    for (const std::string& name : inputs_of(dir)) paths.push_back((work / name).string());
    if (!read_inputs(paths)) run.problems += "front end failed\n";
    if (run.problems.empty() && global_parser && global_parser->root) run.problems += phases(global_parser->root);
    run.log = ::testing::internal::GetCapturedStdout();
    ::testing::internal::GetCapturedStderr();
    run.errors = logger.error_count;
    if (global_parser) global_parser->release();
    delete global_parser;
    global_parser = nullptr;
    errStream = saved;
    fs::remove_all(work);
    return run;
}

}  // namespace design_cases
