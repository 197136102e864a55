// The generation workers: every item once, results taken in order, and designs written the same
// byte for byte whatever the number of workers.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "driver/settings.h"
#include "gen/workers.h"

namespace {

namespace fs = std::filesystem;

// Restores the automatic worker count after a test that chose one.
struct Workers {
    // Tied to a scope so that the count is reset even when a failed ASSERT leaves the test early.
    explicit Workers(unsigned n) { gen::set_worker_count(n); }
    ~Workers() { gen::set_worker_count(0); }
};

TEST(Workers, EveryItemRunsOnceAndIsTakenInOrder) {
    // One worker, a few, and more than many machines have cores; 200 items are enough to keep each
    // of these counts busy.
    for (unsigned workers : {1u, 3u, 16u}) {
        SCOPED_TRACE(workers);
        Workers chosen(workers);
        const std::size_t count = 200;
        // Atomic because the work callback counts here from several threads without holding the
        // lock.
        std::vector<std::atomic<int>> runs(count);
        // Guards only the set of thread ids; the list of taken items needs no lock, since the
        // second callback runs on the calling thread alone.
        std::mutex lock;
        std::set<std::thread::id> threads;
        std::vector<std::size_t> taken;
        const auto caller = std::this_thread::get_id();
        gen::in_order(
            count,
            [&](std::size_t k) {
                ++runs[k];
                std::lock_guard<std::mutex> hold(lock);
                threads.insert(std::this_thread::get_id());
            },
            [&](std::size_t k) {
                EXPECT_EQ(std::this_thread::get_id(), caller);
                // By the time an item is taken its work must be finished, and done exactly once.
                EXPECT_EQ(runs[k].load(), 1) << k;
                taken.push_back(k);
            });
        // Asserted first, so that the loop below cannot read past the end of the list.
        ASSERT_EQ(taken.size(), count);
        for (std::size_t k = 0; k < count; ++k) EXPECT_EQ(taken[k], k);
        // One worker writes on the calling thread; several never do.
        if (workers == 1) EXPECT_EQ(threads, std::set<std::thread::id>{caller});
        else EXPECT_EQ(threads.count(caller), 0u);
    }
    // The last chosen count has been reset by now, so this checks the automatic one.
    EXPECT_GE(gen::worker_count(), 1u);
}

// Binary mode keeps line ends as they are, which a comparison byte for byte needs. A file that
// cannot be opened reads as empty text.
std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Empty lines are dropped, so a blank line in an args file does not become an empty argument.
std::vector<std::string> lines_of(const fs::path& p) {
    std::vector<std::string> lines;
    std::istringstream in(slurp(p));
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) lines.push_back(line);
    return lines;
}

// Everything a run leaves in its folder (sources included) and what it printed.
std::map<std::string, std::string> run_with_workers(const fs::path& inputs, const fs::path& work,
                                                    const std::vector<std::string>& args, unsigned workers) {
    fs::remove_all(work);
    fs::create_directories(work);
    fs::copy(inputs, work, fs::copy_options::recursive);
    // Placed beside the work folder and not in it, so the scan of written files does not meet it.
    const fs::path printed = work.string() + ".stdout";
    // Text still buffered at the fork would exist in both processes and could be written twice.
    std::fflush(stdout);
    const pid_t pid = fork();
    if (pid == 0) {  // a fresh process per run, as a user's: nothing carries over between runs
        // The folder is entered first, so relative source names resolve there. Code 126 marks a
        // child that failed before the translator started.
        if (chdir(work.c_str()) != 0 || !std::freopen(printed.c_str(), "w", stdout) ||
            !std::freopen("/dev/null", "w", stderr))
            _exit(126);
        gen::set_worker_count(workers);
        std::vector<const char*> argv{"lumo"};
        for (const auto& a : args) argv.push_back(a.c_str());
        // _exit ends the child without running the exit handlers inherited from the test program.
        _exit(lumo_main(static_cast<int>(argv.size()), argv.data()));
    }
    int status = 0;
    waitpid(pid, &status, 0);
    std::map<std::string, std::string> files;
    files["(stdout)"] = slurp(printed);
    // The raw wait status is kept, so a crash by signal shows up as a difference as well as a
    // changed exit code.
    files["(status)"] = std::to_string(status);
    // Paths are stored relative to the work folder, which gives both runs the same keys.
    for (const auto& e : fs::recursive_directory_iterator(work))
        if (e.is_regular_file()) files[fs::relative(e.path(), work).string()] = slurp(e.path());
    fs::remove_all(work);
    fs::remove(printed);
    return files;
}

void expect_same_with_one_and_many_workers(const fs::path& inputs, const std::vector<std::string>& args,
                                           const std::string& name) {
    SCOPED_TRACE(name);
    // Both runs use the same folder one after the other, so a path that appears in the output is
    // the same in both. The process id keeps parallel test programs apart.
    const fs::path work = fs::temp_directory_path() / ("lumo_workers_" + std::to_string(getpid()));
    const auto one = run_with_workers(inputs, work, args, 1);
    const auto many = run_with_workers(inputs, work, args, 8);
    // Equal sizes, together with each file of the first run being found in the second, prove that
    // neither run wrote an extra file.
    ASSERT_EQ(one.size(), many.size());
    for (const auto& [file, text] : one) {
        auto other = many.find(file);
        ASSERT_NE(other, many.end()) << file;
        // Compared as a truth value, so a failure names the file instead of printing two whole
        // texts.
        EXPECT_TRUE(other->second == text) << file << " differs";
    }
}

TEST(Workers, EndToEndDesignsAreWrittenTheSameByOneWorkerAndByMany) {
    const fs::path cases = fs::path(LUMO_TESTS_DIR) / "e2e" / "cases";
    for (const auto& e : fs::directory_iterator(cases)) {
        if (!e.is_directory()) continue;
        // The arguments are built as the top module, the options of the case, then the sources.
        std::vector<std::string> args{"-m", "top"};
        if (fs::exists(e.path() / "args"))
            for (const auto& a : lines_of(e.path() / "args")) args.push_back(a);
        std::vector<std::string> sources;
        for (const auto& f : fs::directory_iterator(e.path()))
            if (f.path().extension() == ".v") sources.push_back(f.path().filename().string());
        // A directory iterator gives no fixed order, and the order of the sources can influence
        // the output.
        std::sort(sources.begin(), sources.end());
        args.insert(args.end(), sources.begin(), sources.end());
        expect_same_with_one_and_many_workers(e.path(), args, e.path().filename().string());
    }
}

TEST(Workers, CommandLineCasesAreWrittenTheSameByOneWorkerAndByMany) {
    const fs::path cases = fs::path(LUMO_TESTS_DIR) / "cli" / "cases";
    for (const auto& e : fs::recursive_directory_iterator(cases)) {
        // A folder counts as a case if it holds a file named args, at whatever depth; those
        // without an "in" folder have no inputs to copy and are skipped.
        if (!e.is_regular_file() || e.path().filename() != "args") continue;
        const fs::path dir = e.path().parent_path();
        if (!fs::exists(dir / "in")) continue;
        std::vector<std::string> args;
        std::istringstream in(slurp(e.path()));
        // Unlike in the end-to-end cases, an empty line is kept here and becomes an empty
        // argument.
        for (std::string line; std::getline(in, line);) args.push_back(line);
        expect_same_with_one_and_many_workers(dir / "in", args, fs::relative(dir, cases).string());
    }
}

}  // namespace
