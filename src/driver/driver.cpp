#include "driver/driver.h"

#include <cstdio>
#include <fstream>
#include <map>
#include <set>

#include "driver/ErrorLogger.h"
#include "driver/messages.h"
#include "driver/names.h"
#include "driver/settings.h"
#include "frontend/prp_lexer.h"
#include "frontend/prp_parser.h"

verilog_parser* global_parser = nullptr;
verilog_parser* parser = nullptr;
verilog_lexer* lexer = nullptr;

static void log_progress(const char* text) { errStream->Logg(None, 0, 0, nullptr, text); }

static void log_failure(const char* table_format, const std::string& arg) {
    errStream->Logg(Error, 0, 0, nullptr, format_msg(table_format, arg));
}

void setup_report_file(const std::string& first_input) {
    std::string path = extract_file_path(first_input) + "lumo_report.rpt";
    std::remove(path.c_str());
    errStream = new ErrorLogger();
    errStream->Initialize(path.c_str());
}

// Refuses an input whose preprocessed file would overwrite an input (itself included) or
// another input's preprocessed file; returns the first such input, or an empty string.
static std::string colliding_input(const std::vector<std::string>& inputs) {
    std::set<std::string> names(inputs.begin(), inputs.end());
    std::map<std::string, size_t> preprocessed;  // preprocessed name -> first input writing it
    for (size_t i = 0; i < inputs.size(); ++i) {
        std::string pre = preprocessed_file_name(inputs[i]);
        auto [it, fresh] = preprocessed.emplace(pre, i);
        if (names.count(pre) || (!fresh && inputs[it->second] != inputs[i])) return inputs[i];
    }
    return {};
}

bool preprocess(const std::string& name, const std::string& folder) {
    int status = 0;
    prp_lexer prp_lex(folder, name, &status);
    prp_parser prp_parse;
    if (status == -1) {
        log_failure(msg::cannot_open, name);
        return false;
    }
    if (!prp_parse.yycreate(&prp_lex)) return false;
    prp_parse.initialize();
    bool ok = prp_parse.yyparse() != -1;
    if (ok) {
        std::string out_name = preprocessed_file_name(name);
        std::ofstream out(out_name, std::ios::binary | std::ios::trunc);
        if (out) out << prp_lex.output();
        out.close();
        if (!out) {
            log_failure(msg::cannot_create, out_name);
            ok = false;
        }
    }
    // The input's macros end with it, also when it failed.
    prp_parse.finalize();
    prp_lex.release();
    prp_parse.release();
    return ok;
}

bool syntax_analysis(const std::string& name, const std::string& folder) {
    // Stub until the Verilog front end exists: the preprocessed text yields no tree.
    std::string pre = preprocessed_file_name(name);
    std::ifstream in(pre, std::ios::binary);
    if (!in) return false;
    in.close();
    std::remove(pre.c_str());
    return true;
}

bool prune() { return true; }

bool generate_xml() {
    if (general_settings->gen_xml) log_progress(msg::generating_xml);
    return true;
}

bool generate_systemc() { return true; }

static void finish_run() {
    errStream->Done();
    delete errStream;
    errStream = nullptr;
    delete general_settings;
    general_settings = nullptr;
}

void start_application() {
    const auto& inputs = general_settings->input_files;
    setup_report_file(inputs.front());

    log_progress(msg::preprocessing);
    std::string clash = colliding_input(inputs);
    if (!clash.empty()) {
        log_failure(msg::preprocessing_failed, clash);
        return finish_run();
    }
    for (const auto& name : inputs) {
        if (!preprocess(name, extract_file_path(name))) {
            log_failure(msg::preprocessing_failed, name);
            return finish_run();
        }
    }

    log_progress(msg::compiling);
    for (const auto& name : inputs) {
        if (!syntax_analysis(name, extract_file_path(name))) {
            log_failure(msg::compiling_failed, name);
            return finish_run();
        }
    }
    if (errStream->failures() > 0) return finish_run();

    log_progress(msg::elaborating);
    prune();
    if (general_settings->sem_check) log_progress(msg::semantic_checking);

    if (errStream->failures() == 0) generate_xml();
    if (errStream->failures() == 0) {
        log_progress(msg::generating_systemc);
        generate_systemc();
    }
    finish_run();
}
