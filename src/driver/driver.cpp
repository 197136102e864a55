#include "driver/driver.h"

#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <vector>

#include "driver/ErrorLogger.h"
#include "driver/messages.h"
#include "driver/names.h"
#include "driver/settings.h"
#include "frontend/prp_lexer.h"
#include "frontend/prp_parser.h"
#include "frontend/verilog_lexer.h"
#include "frontend/verilog_parser.h"
#include "ir/nodes.h"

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

bool preprocess(const std::string& name, const std::string& folder, bool* directives) {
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
    if (directives) *directives = prp_parse.saw_directive();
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
    // The macros stay for the inputs after this one: the inputs of a run are one compilation
    // unit (IEEE 1364-2001 19.3.1 gives macros no file scope).
    prp_lex.release();
    prp_parse.release();
    return ok;
}

// The root of the design: the tree of the first file that had one.
static VIR_SourceText* design_root() { return global_parser ? global_parser->root : nullptr; }

// Moves the descriptions of a later file's tree into the design, then frees that tree (its
// list node only once: the list is emptied first, so the root's destructor finds nothing).
static void merge_into_design(verilog_parser* later) {
    VIR_SourceText* root = later->root;
    later->root = nullptr;
    if (!root) return;
    VIR_List<VIR_Declaration>* design = global_parser->root->get_description_list();
    if (VIR_List<VIR_Declaration>* units = root->get_description_list()) {
        for (VIR_Declaration* unit : units->get_elements()) design->append_element_list(unit);
        units->get_elements().clear();
    }
    delete root;
}

bool syntax_analysis(const std::string& name, const std::string& folder, bool header) {
    std::string pre = preprocessed_file_name(name);
    auto* file_lexer = new verilog_lexer();
    if (!file_lexer->zzlexinit(pre.c_str())) {
        delete file_lexer;
        return false;
    }
    // A file of macro definitions for the inputs after it (lumo defines.v core.v).
    if (header && file_lexer->peek() == 0) {
        file_lexer->release();
        std::remove(pre.c_str());
        delete file_lexer;
        return true;
    }
    auto* file_parser = new verilog_parser();
    if (!file_parser->yycreate(file_lexer)) {
        delete file_parser;
        delete file_lexer;
        return false;
    }
    lexer = file_lexer;
    parser = file_parser;
    file_parser->zzsetup();
    file_parser->yyparse();
    file_lexer->release();
    std::remove(pre.c_str());
    lexer = nullptr;
    parser = nullptr;
    delete file_lexer;

    if (file_parser->root) file_parser->root->set_file_path(folder.c_str());
    if (!design_root()) {
        // The first tree becomes the design (a file without a tree gives way to a later one).
        if (global_parser) global_parser->release();
        delete global_parser;
        global_parser = file_parser;
    } else {
        merge_into_design(file_parser);
        delete file_parser;
    }
    return true;
}

bool prune() {
    VIR_SourceText* root = design_root();
    if (!root) return true;
    root->set_explicit_name(base_file_name(general_settings->input_files.front()).c_str());
    root->prune();
    return true;
}

// The semantic checks over the whole design (-s).
static void semantic_check() {
    if (VIR_SourceText* root = design_root()) root->semantic_chk();
}

bool generate_xml() {
    if (!general_settings->gen_xml) return true;
    log_progress(msg::generating_xml);
    if (VIR_SourceText* root = design_root()) root->start_save(FIR_XML);
    return true;
}

bool generate_systemc() {
    VIR_SourceText* root = design_root();
    if (!root) return true;
    // A run whose -m module is missing has an error: it writes no SystemC.
    if (general_settings->gen_main && !root->top_module_found()) return true;
    std::string text;
    root->generate_h(text, VR_DEFAULT_GEN, 0, NULLStrList);
    root->generate_cpp(text, VR_DEFAULT_GEN, 0, NULLStrList);
    if (general_settings->gen_main) root->generate_main(text);
    return true;
}

static void finish_run() {
#if defined(LUMO_RELEASE_DESIGN_AT_EXIT)
    // Deleting the root releases the whole design: the sanitizer builds check so that every
    // node has exactly the owners it should.
    if (global_parser) global_parser->release();
    delete global_parser;
#endif
    // Otherwise the design goes with the process, which ends now: releasing millions of nodes
    // one by one would only delay the end of the run.
    global_parser = nullptr;
    errStream->Done();
    delete errStream;
    errStream = nullptr;
    delete general_settings;
    general_settings = nullptr;
}

bool read_inputs(const std::vector<std::string>& inputs) {
    log_progress(msg::preprocessing);
    std::string clash = colliding_input(inputs);
    if (!clash.empty()) {
        log_failure(msg::preprocessing_failed, clash);
        return false;
    }
    // Inputs of directives only, before further inputs, are their headers.
    std::vector<bool> headers(inputs.size(), false);
    m_list.clear();
    for (size_t i = 0; i < inputs.size(); ++i) {
        const std::string& name = inputs[i];
        bool directives = false;
        if (!preprocess(name, extract_file_path(name), &directives)) {
            log_failure(msg::preprocessing_failed, name);
            m_list.clear();
            return false;
        }
        headers[i] = directives && i + 1 < inputs.size();
    }
    m_list.clear();

    log_progress(msg::compiling);
    for (size_t i = 0; i < inputs.size(); ++i) {
        const std::string& name = inputs[i];
        if (!syntax_analysis(name, extract_file_path(name), headers[i])) {
            log_failure(msg::compiling_failed, name);
            return false;
        }
    }
    return true;
}

void start_application() {
    const auto& inputs = general_settings->input_files;
    setup_report_file(inputs.front());

    if (!read_inputs(inputs)) return finish_run();
    if (errStream->failures() > 0) return finish_run();

    log_progress(msg::elaborating);
    prune();
    if (general_settings->sem_check) {
        log_progress(msg::semantic_checking);
        semantic_check();
    }

    if (errStream->failures() == 0) generate_xml();
    if (errStream->failures() == 0) {
        log_progress(msg::generating_systemc);
        generate_systemc();
    }
    finish_run();
}
