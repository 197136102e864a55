// Every design the tests hold (end-to-end designs, command-line cases, fuzzing findings) runs
// through build/lumo with each combination of -s, -n and -p, and once with -d -x: lumo must end
// normally (exit status 0) within the time limit, whatever the design. Under the sanitizer
// build a memory fault, undefined behaviour or a leak ends lumo with another status and fails.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {

// One input: the files copied into the working folder and the arguments lumo gets with them.
struct Input {
    std::string name;
    fs::path source;  // a folder whose files are copied (or one file)
    std::vector<std::string> args;
};

void PrintTo(const Input& in, std::ostream* os) { *os << in.name; }

std::vector<std::string> lines_of(const fs::path& p) {
    std::vector<std::string> out;
    std::ifstream in(p);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) out.push_back(line);
    return out;
}

std::string test_name(std::string n) {
    for (char& c : n)
        if (!isalnum(static_cast<unsigned char>(c))) c = '_';
    return n;
}

std::vector<Input> inputs() {
    std::vector<Input> all;
    const fs::path tests = LUMO_TESTS_DIR;
    // End-to-end designs: every .v file below the case folder, top module top, the case's args.
    for (const auto& e : fs::directory_iterator(tests / "e2e" / "cases")) {
        if (!e.is_directory()) continue;
        Input in{"e2e_" + e.path().filename().string(), e.path(), {"-m", "top"}};
        if (fs::exists(e.path() / "args"))
            for (const std::string& a : lines_of(e.path() / "args")) in.args.push_back(a);
        std::vector<std::string> files;
        for (const auto& f : fs::recursive_directory_iterator(e.path()))
            if (f.is_regular_file() && f.path().extension() == ".v")
                files.push_back(fs::relative(f.path(), e.path()).string());
        std::sort(files.begin(), files.end());
        in.args.insert(in.args.end(), files.begin(), files.end());
        all.push_back(in);
    }
    // Command-line cases: their inputs and arguments.
    for (const auto& e : fs::recursive_directory_iterator(tests / "cli" / "cases")) {
        if (!e.is_regular_file() || e.path().filename() != "args") continue;
        const fs::path dir = e.path().parent_path();
        if (!fs::exists(dir / "in")) continue;
        all.push_back(Input{"cli_" + fs::relative(dir, tests / "cli" / "cases").string(), dir / "in", lines_of(e.path())});
    }
    // Findings of fuzzing: one file each.
    for (const char* folder : {"frontend", "gen"})
        for (const auto& e : fs::directory_iterator(tests / folder / "fuzz_regressions"))
            if (e.is_regular_file())
                all.push_back(Input{std::string("fuzz_") + folder + "_" + e.path().filename().string(), e.path(),
                                    {"-m", "top", "in.v"}});
    std::sort(all.begin(), all.end(), [](const Input& a, const Input& b) { return a.name < b.name; });
    return all;
}

// Copies the input into a fresh folder (a single file becomes in.v).
void stage(const Input& in, const fs::path& work) {
    fs::remove_all(work);
    fs::create_directories(work);
    if (fs::is_directory(in.source)) {
        for (const auto& e : fs::directory_iterator(in.source)) {
            if (e.path().filename() == "expected" || e.path().filename() == "expected.txt") continue;
            fs::copy(e.path(), work / e.path().filename(), fs::copy_options::recursive);
        }
    } else {
        fs::copy_file(in.source, work / "in.v");
    }
}

// Runs lumo in `work`; returns "" when it ended normally with status 0, else what happened.
std::string run_lumo(const fs::path& work, const std::vector<std::string>& args, int seconds) {
    pid_t pid = fork();
    if (pid == 0) {
        if (chdir(work.c_str()) != 0) _exit(126);
        if (!freopen("/dev/null", "w", stdout) || !freopen("/dev/null", "w", stderr)) _exit(126);
        std::vector<char*> argv{const_cast<char*>(LUMO_BINARY)};
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(LUMO_BINARY, argv.data());
        _exit(127);
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    int status = 0;
    for (;;) {
        pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid) break;
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            return "no end within " + std::to_string(seconds) + " s";
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (WIFSIGNALED(status)) return std::string("killed by signal ") + std::to_string(WTERMSIG(status));
    if (WEXITSTATUS(status) != 0) return "exit status " + std::to_string(WEXITSTATUS(status));
    return "";
}

class Sweep : public ::testing::TestWithParam<Input> {};

TEST_P(Sweep, EndsNormallyWithEveryOption) {
    const Input& in = GetParam();
    const fs::path work = fs::temp_directory_path() / ("lumo_sweep_" + std::to_string(getpid()) + "_" + test_name(in.name));
    std::vector<std::vector<std::string>> variants;
    for (int mask = 0; mask < 8; ++mask) {
        std::vector<std::string> v;
        if (mask & 1) v.push_back("-s");
        if (mask & 2) v.push_back("-n");
        if (mask & 4) v.push_back("-p");
        variants.push_back(v);
    }
    variants.push_back({"-d", "-x"});
    for (const auto& options : variants) {
        stage(in, work);
        std::vector<std::string> args = options;
        args.insert(args.end(), in.args.begin(), in.args.end());
        std::string shown;
        for (const auto& a : args) shown += " " + a;
        EXPECT_EQ(run_lumo(work, args, 60), "") << "lumo" << shown;
    }
    fs::remove_all(work);
}

INSTANTIATE_TEST_SUITE_P(Inputs, Sweep, ::testing::ValuesIn(inputs()),
                         [](const ::testing::TestParamInfo<Input>& info) { return test_name(info.param.name); });

}  // namespace
