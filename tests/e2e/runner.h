// The end-to-end test bed: a Verilog design is translated with lumo, the generated SystemC is
// compiled against the SystemC library and run, and what the model prints is compared with
// what Icarus Verilog printed for the same design (expected.txt).
//
// A case folder holds its design files (*.v, also in sub-folders, given to lumo in the order of
// their paths, top module `top`),
// expected.txt and, optionally, `args` (further lumo options, one per line) and `vcd_start.txt`
// (values the VCD must show at time 0, see vcd_start_difference). A folder with
// model.cpp instead of design files skips the translation and compiles model.cpp alone.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace e2e {

enum class Outcome { pass, translate_error, compile_error, run_crash, timeout, mismatch, no_vcd };

const char* outcome_name(Outcome o);

struct Result {
    Outcome outcome = Outcome::pass;
    std::string detail;  // the first line that shows the failure
};

struct Setup {
    std::string lumo;          // the translator
    std::string runtime_dir;   // headers that generated code includes
    std::string work_root;     // scratch folders go below it
    bool build_model = true;   // false: translate only (sanitizer builds)
    int run_seconds = 30;      // time limit of one model run
    // Further lumo options for every case (after those of its `args`). With them, a case whose
    // generated files are the same as without them passes untranslated by the compiler: its
    // run without them shows the model's behaviour.
    std::vector<std::string> extra_args;
};

Result run_case(const std::string& case_dir, const Setup& setup);

// The generated SystemC files (*.h, *.cpp) below a folder: relative path -> contents.
std::map<std::string, std::string> generated_files(const std::string& dir);

// What the model printed on standard output without the SystemC kernel's Info and Warning
// reports (a blank line, the report line, lines of its text that begin with a tab, then "In
// file:" and "In process:" lines).
std::string strip_kernel_reports(const std::string& out);

// The first difference of two texts compared line by line; empty when they are equal.
std::string first_difference(const std::string& expected, const std::string& actual);

// The first signal whose value at time 0 in the VCD text (its $dumpvars block) differs from
// the expected lines "<name> <value>" ("r b1001", "clk 1"); empty when all match.
std::string vcd_start_difference(const std::string& expected, const std::string& vcd);

}  // namespace e2e
