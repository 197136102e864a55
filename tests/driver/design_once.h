// Runs one input, held in memory, through the whole translator as the driver does: written to a
// file of a given folder, preprocessed, parsed, elaborated and, when that counted no error,
// generated with -m on its first module, once as it stands and once with -n -p; the semantic
// checks run on a parse of their own. Every file the runs write in the folder is removed.
// Shared by the fuzzing target of generation (fuzz/) and the test that replays its findings.
#pragma once

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "driver/ErrorLogger.h"
#include "driver/driver.h"
#include "driver/settings.h"
#include "frontend/verilog_parser.h"
#include "ir/nodes.h"

namespace design_once {

struct Outcome {
    bool parsed = false;      // the front end left a tree without errors
    bool elaborated = false;  // elaboration counted no error
    long errors = 0;          // Errors and Fatals of the plain run
};

enum class Run { plain, own_processes_plain_classes, checks };

namespace detail {

inline std::string first_module(VIR_SourceText* root) {
    if (!root || !root->get_description_list()) return "";
    for (VIR_Declaration* d : *root->get_description_list())
        if (auto* m = vir_cast<VIR_ModuleDeclaration>(d))
            if (m->get_name() && m->get_name()->get_name()) return m->get_name()->get_name();
    return "";
}

inline void clear_folder(const std::string& folder) {
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(folder, ec)) std::filesystem::remove_all(e.path(), ec);
}

// One run of the phases; returns the outcome of that run.
inline Outcome run_once(const std::string& folder, const char* data, size_t size, Run kind) {
    Outcome out;
    const std::string name = folder + "in.v";
    {
        std::ofstream file(name, std::ios::binary | std::ios::trunc);
        file.write(data, static_cast<std::streamsize>(size));
    }
    GeneralSettings settings;
    settings.input_files.push_back(name);
    settings.file_count = 1;
    settings.sem_check = kind == Run::checks;
    settings.shared_nb_processes = kind != Run::own_processes_plain_classes;
    settings.no_template_params = kind == Run::own_processes_plain_classes;
    GeneralSettings* saved = general_settings;
    general_settings = &settings;
    errStream = new ErrorLogger();
    if (preprocess(name, folder) && syntax_analysis(name, folder) && global_parser && global_parser->root &&
        errStream->failures() == 0) {
        out.parsed = true;
        prune();
        out.elaborated = errStream->failures() == 0;
        if (kind == Run::checks) {
            global_parser->root->semantic_chk();
        } else if (out.elaborated) {
            settings.top_module = first_module(global_parser->root);
            settings.gen_main = !settings.top_module.empty();
            generate_systemc();
        }
    }
    if (global_parser) {
        global_parser->release();
        delete global_parser;
        global_parser = nullptr;
    }
    out.errors = errStream->failures();
    delete errStream;
    errStream = nullptr;
    general_settings = saved;
    clear_folder(folder);
    return out;
}

}  // namespace detail

// folder ends with its separator and holds nothing else. Log lines go to standard output.
inline Outcome run(const std::string& folder, const char* data, size_t size) {
    Outcome out = detail::run_once(folder, data, size, Run::plain);
    if (!out.parsed) return out;
    detail::run_once(folder, data, size, Run::checks);
    if (out.elaborated) detail::run_once(folder, data, size, Run::own_processes_plain_classes);
    return out;
}

}  // namespace design_once
