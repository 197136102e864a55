// Test helpers of elaboration: parse a Verilog text as one preprocessed file, elaborate the
// tree as the driver does, and keep the log; plus finders for the nodes the tests inspect.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "driver/ErrorLogger.h"
#include "elab/frame.h"
#include "frontend/verilog_lexer.h"
#include "frontend/verilog_parser.h"
#include "ir/nodes.h"
#include "tree_checker.h"

namespace elab_test {

inline std::string with_markers(const std::string& text) {
    std::istringstream in(text);
    std::string out;
    int n = 1;
    for (std::string line; std::getline(in, line); ++n) out += "/*t.v," + std::to_string(n) + "*/" + line + "\n";
    return out;
}

// Parses the text; with `elaborate` prunes the root. `log` holds the lines of both phases.
class Design {
public:
    explicit Design(const std::string& text, bool elaborate = true) {
        static int counter = 0;
        path_ = ::testing::TempDir() + "elab_" + std::to_string(getpid()) + "_" + std::to_string(counter++) + ".i";
        {
            std::ofstream out(path_, std::ios::binary);
            out << with_markers(text);
        }
        ErrorLogger* saved = errStream;
        errStream = &logger_;
        ::testing::internal::CaptureStdout();
        lexer_.zzlexinit(path_.c_str());
        parser_.yycreate(&lexer_);
        parser_.zzsetup();
        parser_.yyparse();
        lexer_.release();
        parse_errors = logger_.error_count;
        parse_log = ::testing::internal::GetCapturedStdout();
        errStream = saved;
        std::remove(path_.c_str());
        if (elaborate) prune();
    }
    ~Design() { parser_.release(); }
    Design(const Design&) = delete;
    Design& operator=(const Design&) = delete;

    // Elaborates (again), adding to the log and the error count.
    void prune() {
        ErrorLogger* saved = errStream;
        errStream = &logger_;
        ::testing::internal::CaptureStdout();
        long before = logger_.error_count;
        if (root()) root()->prune();
        errors += logger_.error_count - before;
        log += ::testing::internal::GetCapturedStdout();
        errStream = saved;
    }

    VIR_SourceText* root() const { return parser_.root; }
    VIR_ModuleDeclaration* module(const std::string& name) const {
        if (!root() || !root()->get_description_list()) return nullptr;
        for (VIR_Declaration* d : *root()->get_description_list())
            if (auto* m = vir_cast<VIR_ModuleDeclaration>(d))
                if (m->get_name() && name == m->get_name()->get_name()) return m;
        return nullptr;
    }
    VIR_ModuleDeclaration* module() const {
        return root() && root()->get_description_list() && root()->get_description_list()->size()
                   ? vir_cast<VIR_ModuleDeclaration>((*root()->get_description_list())[0])
                   : nullptr;
    }
    // The problems the tree checker finds (empty when fully linked).
    std::string unlinked() const { return root() ? tree_check::Checker(root()).report() : "no tree"; }

    long parse_errors = 0;
    long errors = 0;
    std::string parse_log;
    std::string log;

private:
    std::string path_;
    ErrorLogger logger_;
    verilog_lexer lexer_;
    verilog_parser parser_;
};

// ---- Finders over a tree ----

// The first node below `from` (in walk order) for which `pred` holds.
inline VIR* find_node(VIR* from, const std::function<bool(VIR*)>& pred) {
    if (!from) return nullptr;
    tree_check::Tree t(from);
    for (auto& entry : t.order)
        if (pred(entry.first)) return entry.first;
    return nullptr;
}

// All nodes below `from` for which `pred` holds, in walk order.
inline std::vector<VIR*> find_all(VIR* from, const std::function<bool(VIR*)>& pred) {
    std::vector<VIR*> out;
    if (!from) return out;
    tree_check::Tree t(from);
    for (auto& entry : t.order)
        if (pred(entry.first)) out.push_back(entry.first);
    return out;
}

inline std::string text(const VIR_Identifier* id) { return id && id->get_name() ? id->get_name() : "<null>"; }

// The n-th reference (any select kind) named `name` on `line` (0: any line).
inline VIR_IdExpression* ref(VIR* from, const std::string& name, int line = 0, int n = 0) {
    auto all = find_all(from, [&](VIR* x) {
        auto* r = vir_cast<VIR_IdExpression>(x);
        return r && text(r->get_id()) == name && (line == 0 || r->get_line_number() == line);
    });
    return n < static_cast<int>(all.size()) ? static_cast<VIR_IdExpression*>(all[n]) : nullptr;
}

// The first declaration of that name and kind (any declaration kind when k is VR_DECLARATION_KIND).
template <class T = VIR_Declaration>
T* decl(VIR* from, const std::string& name) {
    return static_cast<T*>(find_node(from, [&](VIR* x) {
        auto* d = vir_cast<T>(x);
        return d && text(d->get_name()) == name;
    }));
}

template <class T>
T* first(VIR* from, int line = 0) {
    return static_cast<T*>(find_node(from, [&](VIR* x) { return vir_cast<T>(x) && (line == 0 || x->get_line_number() == line); }));
}

inline VIRCodeGen_Block* scope_of(VIR_ModuleDeclaration* m) { return m; }

// Makes free-standing identifiers to look names up with, and releases them at the end of the test.
class Probes {
public:
    Probes() = default;
    Probes(const Probes&) = delete;
    Probes& operator=(const Probes&) = delete;
    ~Probes() {
        for (VIR_Identifier* id : ids_) VIRBase::release(id);
    }
    VIR_Identifier* operator()(const char* name) {
        auto* id = VIR_Identifier::get();
        id->set_name(name);
        ids_.push_back(id);
        return id;
    }

private:
    std::vector<VIR_Identifier*> ids_;
};

}  // namespace elab_test
