// Replays the inputs that once broke the front end (found by fuzzing): each is preprocessed and
// parsed as the driver does it, ends normally within a second, and either leaves a tree or
// reports an error. Under the sanitizer build a crash, an invalid access or a leak fails too.
// LUMO_FUZZ_REPLAY=<folder> replays every file of that folder as well (a fuzzing corpus).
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

#include "front_end_once.h"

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
    const std::string folder = ::testing::TempDir() + "fuzz_replay_" + std::to_string(getpid()) + "/";
    fs::create_directories(folder);
    for (const auto& file : files) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        const std::string data = text.str();
        ::testing::internal::CaptureStdout();
        ::testing::internal::CaptureStderr();
        const auto start = std::chrono::steady_clock::now();
        const front_end_once::Outcome out = front_end_once::run(folder, data.data(), data.size());
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const std::string log = ::testing::internal::GetCapturedStdout();
        ::testing::internal::GetCapturedStderr();
        EXPECT_LT(seconds, 1.0) << file;
        // Bad input gets a diagnostic: a run without a tree has logged an error.
        EXPECT_TRUE(out.has_root || out.errors > 0) << file << "\n" << log;
    }
    fs::remove_all(folder);
}

TEST(FuzzRegressions, EveryFindingRunsCleanly) {
    const auto files = files_of(fs::path(LUMO_TESTS_DIR) / "frontend" / "fuzz_regressions");
    ASSERT_FALSE(files.empty());
    replay(files);
}

TEST(FuzzRegressions, ReplaysAGivenCorpus) {
    const char* folder = std::getenv("LUMO_FUZZ_REPLAY");
    if (!folder || !*folder) GTEST_SKIP() << "LUMO_FUZZ_REPLAY not set";
    replay(files_of(folder));
}

}  // namespace
