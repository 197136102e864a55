// Replays the inputs that once broke elaboration or generation (found by fuzzing, or by users):
// each is translated as the fuzzing target does it (design_once) and ends normally within a
// few seconds. Under the sanitizer build a crash, an invalid access or a leak fails too.
// LUMO_FUZZ_REPLAY_GENERATION=<folder> replays every file of that folder as well (a corpus).
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../driver/design_once.h"

namespace fs = std::filesystem;

namespace {

std::vector<fs::path> files_of(const fs::path& folder) {
    std::vector<fs::path> files;
    if (fs::is_directory(folder))
        for (const auto& e : fs::directory_iterator(folder))
            if (e.is_regular_file()) files.push_back(e.path());
    std::sort(files.begin(), files.end());
    return files;
}

void replay(const std::vector<fs::path>& files) {
    const std::string folder = ::testing::TempDir() + "gen_fuzz_replay_" + std::to_string(getpid()) + "/";
    fs::create_directories(folder);
    for (const auto& file : files) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        const std::string data = text.str();
        ::testing::internal::CaptureStdout();
        const auto start = std::chrono::steady_clock::now();
        design_once::run(folder, data.data(), data.size());
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        ::testing::internal::GetCapturedStdout();
        EXPECT_LT(seconds, 5.0) << file;
    }
    fs::remove_all(folder);
}

TEST(GenerationFuzzRegressions, EveryFindingRunsCleanly) {
    const auto files = files_of(fs::path(LUMO_TESTS_DIR) / "gen" / "fuzz_regressions");
    ASSERT_FALSE(files.empty());
    replay(files);
}

TEST(GenerationFuzzRegressions, ReplaysAGivenCorpus) {
    const char* folder = std::getenv("LUMO_FUZZ_REPLAY_GENERATION");
    if (!folder || !*folder) GTEST_SKIP() << "LUMO_FUZZ_REPLAY_GENERATION not set";
    replay(files_of(folder));
}

}  // namespace
