/*
 * Runs one end-to-end case in a scratch copy of its folder: translate the Verilog, compile the
 * result with g++, run the model and compare what it prints with expected.txt. run_case drives
 * these steps in that order and stops at the first failure, which it returns as an Outcome with
 * one telling line. The steps pass data on through the folder: translate leaves .h and .cpp files
 * there, the compile step collects sources by extension, and the model's VCD files are found the
 * same way. Each child process goes through run, which enforces a time limit. A failed case leaves
 * its folder behind; a passing one removes it.
 */
#include "e2e/runner.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>

namespace fs = std::filesystem;

namespace e2e {

namespace {

// A file that cannot be opened gives an empty string, not an error, so a missing expected.txt is
// compared as an empty text.
std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Blank lines are kept, but a final newline adds no extra line: "a\n" and "a" both give one line.
std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// rfind from position 0 can match only at the start, so the rest of the line is not searched.
bool starts_with(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

struct Run {
    int status = -1;      // exit status, 128 + signal, or -1 on timeout
    bool timed_out = false;
    std::string out, err;
};

// Runs argv in dir with stdout and stderr captured, killing it after seconds.
Run run(const std::vector<std::string>& argv, const fs::path& dir, int seconds) {
    // Both files are opened after the chdir below, so dir must be an absolute path: a relative one
    // would be looked up inside itself.
    const fs::path out_file = dir / ".stdout", err_file = dir / ".stderr";
    pid_t pid = fork();
    if (pid == 0) {
        // The child leads a process group of its own, so that the kill on timeout also reaches
        // processes it has started, such as the compiler passes of g++.
        setpgid(0, 0);
        // _exit, unlike exit, does not flush the stdio buffers that fork copied from the parent.
        // Status 126 means the set-up failed, 127 that the program could not be started.
        if (chdir(dir.c_str()) != 0) _exit(126);
        if (!freopen(out_file.c_str(), "w", stdout) || !freopen(err_file.c_str(), "w", stderr)) _exit(126);
        std::vector<char*> args;
        for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        execvp(args[0], args.data());
        _exit(127);
    }
    Run r;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    int wstatus = 0;
    for (;;) {
        // WNOHANG returns at once while the child still runs, which lets the loop check the
        // deadline between sleeps.
        pid_t done = waitpid(pid, &wstatus, WNOHANG);
        if (done == pid) break;
        if (std::chrono::steady_clock::now() > deadline) {
            kill(-pid, SIGKILL);
            // The group does not exist yet if the child has not reached setpgid, so the process is
            // also killed by its own number. The blocking waitpid that follows reaps it.
            kill(pid, SIGKILL);
            waitpid(pid, &wstatus, 0);
            r.timed_out = true;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // A model ended by SIGABRT (6) gives 134, which no caller can mistake for success.
    r.status = r.timed_out ? -1 : WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : 128 + WTERMSIG(wstatus);
    r.out = slurp(out_file);
    r.err = slurp(err_file);
    fs::remove(out_file);
    fs::remove(err_file);
    return r;
}

std::string first_line_with(const std::string& text, const char* what) {
    for (const auto& line : lines_of(text))
        if (line.find(what) != std::string::npos) return line;
    return "";
}

// The files of dir and its sub-folders with the extension, as paths relative to dir, in the
// byte order of their names (a design may spread its files over folders).
std::vector<std::string> files_with(const fs::path& dir, const char* extension) {
    std::vector<std::string> files;
    for (const auto& e : fs::recursive_directory_iterator(dir))
        if (e.is_regular_file() && e.path().extension() == extension)
            files.push_back(e.path().lexically_relative(dir).generic_string());
    // The directory iterator promises no order. Sorting fixes the order of the sources on the
    // command lines and which VCD file run_case takes as the first.
    std::sort(files.begin(), files.end());
    return files;
}

// Translates the design files of dir with the case's `args` and the further options; returns
// the line that shows a failure, or nothing.
std::string translate(const fs::path& dir, const Setup& setup, const std::vector<std::string>& extra) {
    // The order is fixed options, then `args`, then extra, then sources: for example lumo -m top
    // -n a.v sub/b.v.
    std::vector<std::string> argv{setup.lumo, "-m", "top"};
    if (fs::exists(dir / "args"))
        for (const auto& a : lines_of(slurp(dir / "args")))
            if (!a.empty()) argv.push_back(a);
    argv.insert(argv.end(), extra.begin(), extra.end());
    for (const auto& v : files_with(dir, ".v")) argv.push_back(v);
    Run t = run(argv, dir, 120);
    // Exit status 0 alone does not count as success: one of these two phrases must appear and
    // "Error(s)" must not. Status 0 without either phrase and without an "Error" line is reported
    // as "lumo ended with status 0".
    const bool summary =
        t.out.find("Successfully done.") != std::string::npos || t.out.find("found.") != std::string::npos;
    if (t.status != 0 || !summary || t.out.find("Error(s)") != std::string::npos) {
        std::string line = first_line_with(t.out, "Error");
        return line.empty() ? "lumo ended with status " + std::to_string(t.status) : line;
    }
    return "";
}

}  // namespace

// Two results are equal only if both folders hold the same relative paths with the same bytes,
// which is how run_case tells whether options changed the translation.
std::map<std::string, std::string> generated_files(const std::string& dir) {
    std::map<std::string, std::string> files;
    for (const char* extension : {".h", ".cpp"})
        for (const auto& f : files_with(dir, extension)) files[f] = slurp(fs::path(dir) / f);
    return files;
}

const char* outcome_name(Outcome o) {
    // Indexed by the enum's value, so the names must stay in the order of Outcome: no_vcd is 6 and
    // takes the seventh entry.
    static const char* const names[] = {"pass", "translate error", "compile error", "run crash",
                                        "timeout", "mismatch", "no VCD"};
    return names[static_cast<int>(o)];
}

std::string strip_kernel_reports(const std::string& out) {
    std::vector<std::string> lines = lines_of(out);
    std::string kept;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        bool report = starts_with(line, "Info: ") || starts_with(line, "Warning: ");
        // Only the blank line directly before a report belongs to it; other blank lines are the
        // model's output and stay. In "a", "", "Info: x", "In file: y", "b" the second line is
        // dropped here, the third takes the fourth with it, and "a" and "b" remain.
        bool report_follows = line.empty() && i + 1 < lines.size() &&
                              (starts_with(lines[i + 1], "Info: ") || starts_with(lines[i + 1], "Warning: "));
        if (report_follows) continue;
        if (report) {
            // A report's text may go on over lines that begin with a tab.
            while (i + 1 < lines.size() && (starts_with(lines[i + 1], "In file: ") ||
                                            starts_with(lines[i + 1], "In process: ") ||
                                            starts_with(lines[i + 1], "\t")))
                ++i;
            continue;
        }
        kept += line;
        kept += '\n';
    }
    return kept;
}

std::string first_difference(const std::string& expected, const std::string& actual) {
    std::vector<std::string> e = lines_of(expected), a = lines_of(actual);
    // Going on to the longer text's end makes a missing or surplus line a difference too, shown
    // against "<no line>".
    for (std::size_t i = 0; i < std::max(e.size(), a.size()); ++i) {
        const char* none = "<no line>";
        std::string want = i < e.size() ? e[i] : none, got = i < a.size() ? a[i] : none;
        if (want != got)
            return "line " + std::to_string(i + 1) + ": expected \"" + want + "\", got \"" + got + "\"";
    }
    return "";
}

std::string vcd_start_difference(const std::string& expected, const std::string& vcd) {
    std::map<std::string, std::string> name_of;   // identifier code -> signal name
    std::map<std::string, std::string> value_of;  // signal name -> value at time 0
    bool in_dump = false;
    for (const auto& line : lines_of(vcd)) {
        std::istringstream words(line);
        std::vector<std::string> w;
        for (std::string s; words >> s;) w.push_back(s);
        if (w.empty()) continue;
        // "$var wire 4 aaaaa r [3:0] $end" maps code aaaaa to r; the range is a word of its own
        // and is ignored. Then "b1001 aaaaa" inside $dumpvars stores r = b1001. The "$end" that
        // starts a line closes the block, so later value changes do not overwrite the start
        // values.
        if (w[0] == "$var" && w.size() >= 5)
            name_of[w[3]] = w[4];
        else if (w[0] == "$dumpvars")
            in_dump = true;
        else if (w[0] == "$end")
            in_dump = false;
        else if (in_dump && w.size() == 2)  // "b1001 aaaaa"
            value_of[name_of[w[1]]] = w[0];
        else if (in_dump && w.size() == 1)  // "1aaaac"
            value_of[name_of[w[0].substr(1)]] = w[0].substr(0, 1);
    }
    for (const auto& line : lines_of(expected)) {
        std::istringstream words(line);
        std::string name, value;
        if (!(words >> name >> value)) continue;
        auto found = value_of.find(name);
        const std::string got = found == value_of.end() ? "<none>" : found->second;
        if (got != value) return "VCD at time 0: " + name + " expected " + value + ", got " + got;
    }
    return "";
}

Result run_case(const std::string& case_dir, const Setup& setup) {
    const fs::path source(case_dir);
    // The process id keeps test processes that run side by side apart. A second run of the case in
    // one process gets the same folder, hence the remove_all.
    const fs::path work = fs::path(setup.work_root) / (source.filename().string() + "_" + std::to_string(getpid()));
    fs::remove_all(work);
    fs::create_directories(work);
    fs::copy(source, work, fs::copy_options::recursive);

    Result result;
    auto fail = [&](Outcome o, std::string detail) {
        result.outcome = o;
        result.detail = std::move(detail);
        return result;
    };

    // Decided before translate runs, since translation adds .cpp files to the same folder.
    const bool hand_written = fs::exists(work / "model.cpp");
    if (!hand_written) {
        std::string error = translate(work, setup, setup.extra_args);
        if (!error.empty()) return fail(Outcome::translate_error, error);
    }
    if (!hand_written && !setup.extra_args.empty() && setup.build_model) {
        // The same text as without the further options is the same model.
        const fs::path plain = work.string() + "_plain";
        // This folder lies beside work, not in it, because files_with searches sub-folders and
        // would pick up its sources for the compile.
        fs::remove_all(plain);
        fs::create_directories(plain);
        fs::copy(source, plain, fs::copy_options::recursive);
        std::string error = translate(plain, setup, {});
        const bool same = error.empty() && generated_files(plain.string()) == generated_files(work.string());
        fs::remove_all(plain);
        if (!error.empty()) return fail(Outcome::translate_error, "without the further options: " + error);
        if (same) {
            fs::remove_all(work);
            return result;
        }
    }
    if (!setup.build_model) {
        fs::remove_all(work);
        return result;
    }

    std::vector<std::string> cc{"g++", "-std=c++17", "-I" + setup.runtime_dir, "-o", "model"};
    for (const auto& c : files_with(work, ".cpp")) cc.push_back(c);
    // The library follows the sources because the linker resolves symbols from left to right.
    cc.push_back("-lsystemc");
    Run c = run(cc, work, 600);
    // A compile that exceeds its 600 s has status -1 and so counts as a compile error too.
    if (c.status != 0) {
        std::string line = first_line_with(c.err, "error:");
        return fail(Outcome::compile_error, line.empty() ? "g++ ended with status " + std::to_string(c.status) : line);
    }

    Run m = run({"./model"}, work, setup.run_seconds);
    // Tested before the status, because a timeout also sets status to -1 and would otherwise be
    // reported as a crash.
    if (m.timed_out) return fail(Outcome::timeout, "no end within " + std::to_string(setup.run_seconds) + " s");
    std::string error = first_line_with(m.out + m.err, "Error: ");
    if (m.status != 0 || !error.empty())
        return fail(Outcome::run_crash, error.empty() ? "model ended with status " + std::to_string(m.status) : error);

    std::string diff = first_difference(slurp(work / "expected.txt"), strip_kernel_reports(m.out));
    if (!diff.empty()) return fail(Outcome::mismatch, diff);

    // A model that ran no delta cycle traces nothing, and the kernel says so (W715).
    if (!hand_written && files_with(work, ".vcd").empty() && m.out.find("(W715)") == std::string::npos)
        return fail(Outcome::no_vcd, "no VCD file written");
    if (fs::exists(work / "vcd_start.txt")) {
        const std::vector<std::string> vcds = files_with(work, ".vcd");
        std::string start =
            vcd_start_difference(slurp(work / "vcd_start.txt"), vcds.empty() ? "" : slurp(work / vcds[0]));
        if (!start.empty()) return fail(Outcome::mismatch, start);
    }

    fs::remove_all(work);
    return result;
}

}  // namespace e2e
