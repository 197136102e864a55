// Every folder under cases/ is one design that must translate, compile, run and print what
// Icarus Verilog printed for it, translated as it stands and with option -n.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "e2e/runner.h"

namespace fs = std::filesystem;

namespace {

std::vector<std::string> case_names() {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(LUMO_E2E_DIR "/cases"))
        if (e.is_directory()) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

e2e::Setup setup() {
    e2e::Setup s;
    s.lumo = LUMO_BINARY;
    s.runtime_dir = LUMO_RUNTIME_DIR;
    s.work_root = LUMO_E2E_WORK;
    s.build_model = LUMO_E2E_BUILD_MODEL;
    return s;
}

class Design : public ::testing::TestWithParam<std::string> {};

TEST_P(Design, RunsAsIcarusDoes) {
    e2e::Result r = e2e::run_case(LUMO_E2E_DIR "/cases/" + GetParam(), setup());
    EXPECT_EQ(r.outcome, e2e::Outcome::pass) << e2e::outcome_name(r.outcome) << ": " << r.detail;
}

// With -n every non-blocking assignment that can run as a process of its own does: the model
// must print the same.
TEST_P(Design, RunsAsIcarusDoesWithOwnNonblockingProcesses) {
    e2e::Setup s = setup();
    s.extra_args = {"-n"};
    e2e::Result r = e2e::run_case(LUMO_E2E_DIR "/cases/" + GetParam(), s);
    EXPECT_EQ(r.outcome, e2e::Outcome::pass) << e2e::outcome_name(r.outcome) << ": " << r.detail;
}

INSTANTIATE_TEST_SUITE_P(E2E, Design, ::testing::ValuesIn(case_names()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             std::string n = info.param;
                             for (char& c : n)
                                 if (!isalnum(static_cast<unsigned char>(c))) c = '_';
                             return n;
                         });

}  // namespace
