// Runs build/lumo on every case folder under cases/ and compares what it did with the goldens.
//
// A case folder holds:
//   args              the arguments, one per line (an empty file: no argument)
//   in/               files copied into a fresh working folder before the run
//   expected/stdout   standard output, with the working folder's path written as $TMP
//   expected/status   the exit status
//   expected/files/   every file the run left behind that in/ did not hold, byte for byte
//   ignore            optional: patterns (one per line, fnmatch) of written files that the case
//                     does not compare, such as the generated SystemC of a front-end case
//
// LUMO_UPDATE_GOLDEN=1 rewrites expected/ from the actual run; review such a rewrite.
#include <fnmatch.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void spit(const fs::path& p, const std::string& text) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary | std::ios::trunc) << text;
}

std::string replace_all(std::string s, const std::string& from, const std::string& to) {
    for (size_t pos = 0; (pos = s.find(from, pos)) != std::string::npos; pos += to.size())
        s.replace(pos, from.size(), to);
    return s;
}

std::vector<std::string> read_args(const fs::path& p) {
    std::vector<std::string> args;
    std::istringstream in(slurp(p));
    for (std::string line; std::getline(in, line);) args.push_back(line);
    return args;
}

// Relative path -> contents of every regular file below root.
std::map<std::string, std::string> snapshot(const fs::path& root) {
    std::map<std::string, std::string> files;
    if (!fs::exists(root)) return files;
    for (const auto& e : fs::recursive_directory_iterator(root))
        if (e.is_regular_file()) files[fs::relative(e.path(), root).string()] = slurp(e.path());
    return files;
}

struct RunResult {
    std::string out;
    int status = -1;
};

RunResult run_lumo(const fs::path& workdir, const std::vector<std::string>& args) {
    fs::path out_file = workdir.parent_path() / (workdir.filename().string() + ".stdout");
    pid_t pid = fork();
    if (pid == 0) {
        if (chdir(workdir.c_str()) != 0) _exit(126);
        if (!freopen(out_file.c_str(), "w", stdout)) _exit(126);
        if (!freopen("/dev/null", "w", stderr)) _exit(126);
        std::vector<char*> argv;
        argv.push_back(const_cast<char*>(LUMO_BINARY));
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(LUMO_BINARY, argv.data());
        _exit(127);
    }
    RunResult r;
    int wstatus = 0;
    waitpid(pid, &wstatus, 0);
    r.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : 128 + WTERMSIG(wstatus);
    r.out = slurp(out_file);
    fs::remove(out_file);
    return r;
}

std::vector<std::string> case_names() {
    std::vector<std::string> names;
    for (const auto& e : fs::recursive_directory_iterator(LUMO_CASES_DIR))
        if (e.is_regular_file() && e.path().filename() == "args")
            names.push_back(fs::relative(e.path().parent_path(), LUMO_CASES_DIR).string());
    std::sort(names.begin(), names.end());
    return names;
}

class CliCase : public ::testing::TestWithParam<std::string> {};

TEST_P(CliCase, MatchesGolden) {
    const fs::path dir = fs::path(LUMO_CASES_DIR) / GetParam();
    const fs::path work = fs::temp_directory_path() /
                          ("lumo_cli_" + std::to_string(getpid()) + "_" + replace_all(GetParam(), "/", "_"));
    fs::remove_all(work);
    fs::create_directories(work);
    // A variant case may share another case's inputs through a link: the copy follows it.
    if (fs::exists(dir / "in")) fs::copy(dir / "in", work, fs::copy_options::recursive);
    const auto before = snapshot(work);

    RunResult r = run_lumo(work, read_args(dir / "args"));
    const std::string tmp = work.string();
    std::string out = replace_all(r.out, tmp, "$TMP");
    const std::vector<std::string> ignored = fs::exists(dir / "ignore") ? read_args(dir / "ignore")
                                                                         : std::vector<std::string>{};
    auto is_ignored = [&](const std::string& name) {
        for (const auto& pattern : ignored)
            if (!pattern.empty() && fnmatch(pattern.c_str(), name.c_str(), 0) == 0) return true;
        return false;
    };
    std::map<std::string, std::string> written;
    for (auto& [name, text] : snapshot(work)) {
        if (is_ignored(name)) continue;
        auto it = before.find(name);
        if (it == before.end() || it->second != text) written[name] = replace_all(text, tmp, "$TMP");
    }

    const fs::path exp = dir / "expected";
    if (std::getenv("LUMO_UPDATE_GOLDEN")) {
        fs::remove_all(exp);
        spit(exp / "stdout", out);
        spit(exp / "status", std::to_string(r.status) + "\n");
        for (const auto& [name, text] : written) spit(exp / "files" / name, text);
    } else {
        EXPECT_EQ(out, slurp(exp / "stdout"));
        EXPECT_EQ(std::to_string(r.status) + "\n", slurp(exp / "status"));
        auto expected_files = snapshot(exp / "files");
        for (const auto& [name, text] : expected_files) {
            auto it = written.find(name);
            if (it == written.end())
                ADD_FAILURE() << "expected file not written: " << name;
            else
                EXPECT_EQ(it->second, text) << "in file " << name;
        }
        for (const auto& [name, text] : written)
            if (!expected_files.count(name)) ADD_FAILURE() << "unexpected file written: " << name;
    }
    fs::remove_all(work);
}

INSTANTIATE_TEST_SUITE_P(Cases, CliCase, ::testing::ValuesIn(case_names()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             std::string n = info.param;
                             for (char& c : n)
                                 if (!isalnum(static_cast<unsigned char>(c))) c = '_';
                             return n;
                         });

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
