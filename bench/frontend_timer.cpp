// Times the front end's phases on one Verilog file, the way the driver runs them:
//
//   lumo_bench_frontend <file.v> [repeats]
//
// preprocess  the directive preprocessor, writing the .i file
// lex         the Verilog lexer alone over the .i file (tokens only, no parser)
// parse       the parse of the .i file into the tree (lexing included), as the driver does it
// release     the destruction of the tree
// Each phase reports the shortest of `repeats` runs (default 1); runs after the first reuse the
// memory the first one freed, so bench/run.sh starts a process per run. Results go to standard error
// as lines "bench <phase> <seconds>", then the tokens read, the nodes the parse made and
// "bench errors <count>"; diagnostics of the run go to
// standard output as usual.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "driver/ErrorLogger.h"
#include "driver/driver.h"
#include "driver/names.h"
#include "driver/settings.h"
#include "frontend/verilog_lexer.h"
#include "frontend/verilog_parser.h"
#include "ir/root.h"

namespace {

using Clock = std::chrono::steady_clock;

double seconds_since(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

struct Best {
    const char* name;
    double seconds = 1e30;
    void take(double s) {
        if (s < seconds) seconds = s;
    }
};

// Runs the lexer over the preprocessed file to its end; the number of tokens, or -1.
long lex_only(const std::string& preprocessed) {
    verilog_lexer lex;
    if (!lex.zzlexinit(preprocessed.c_str())) return -1;
    long tokens = 0;
    while (lex.yylex() != 0) ++tokens;
    lex.release();
    return tokens;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fputs("usage: lumo_bench_frontend <file.v> [repeats]\n", stderr);
        return 2;
    }
    const std::string name = argv[1];
    const int repeats = argc == 3 ? std::atoi(argv[2]) : 1;
    if (repeats < 1) {
        std::fputs("lumo_bench_frontend: repeats must be at least 1\n", stderr);
        return 2;
    }
    const std::string folder = extract_file_path(name);
    general_settings = new GeneralSettings();
    general_settings->input_files.push_back(name);
    general_settings->file_count = 1;
    setup_report_file(name);

    Best preprocess_time{"preprocess"}, lex_time{"lex"}, parse_time{"parse"}, release_time{"release"};
    long tokens = 0;
    long nodes = 0;
    for (int run = 0; run < repeats; ++run) {
        auto start = Clock::now();
        if (!preprocess(name, folder)) {
            std::fprintf(stderr, "lumo_bench_frontend: preprocessing %s failed\n", name.c_str());
            return 1;
        }
        preprocess_time.take(seconds_since(start));

        start = Clock::now();
        tokens = lex_only(preprocessed_file_name(name));
        lex_time.take(seconds_since(start));

        start = Clock::now();
        const long ids_before = VIRBase::l_auto_inc_id;
        if (!syntax_analysis(name, folder)) {
            std::fprintf(stderr, "lumo_bench_frontend: compiling %s failed\n", name.c_str());
            return 1;
        }
        parse_time.take(seconds_since(start));
        nodes = VIRBase::l_auto_inc_id - ids_before;

        start = Clock::now();
        if (global_parser) global_parser->release();
        delete global_parser;
        global_parser = nullptr;
        release_time.take(seconds_since(start));
    }
    for (const Best* b : {&preprocess_time, &lex_time, &parse_time, &release_time})
        std::fprintf(stderr, "bench %s %.6f\n", b->name, b->seconds);
    std::fprintf(stderr, "bench tokens %ld\n", tokens);
    std::fprintf(stderr, "bench nodes %ld\n", nodes);
    std::fprintf(stderr, "bench errors %ld\n", errStream->error_count);
    errStream->Done();
    delete errStream;
    errStream = nullptr;
    delete general_settings;
    general_settings = nullptr;
    return 0;
}
