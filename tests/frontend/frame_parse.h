// Test helpers for the Verilog grammar: parse a text as one preprocessed file, keep its tree,
// the log lines and what the engine wrote on standard error, and render expressions compactly.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "driver/ErrorLogger.h"
#include "frontend/verilog_lexer.h"
#include "frontend/verilog_parser.h"
#include "ir/nodes.h"

namespace frame_test {

// The text with a line marker "/*t.v,<n>*/" before each of its lines.
inline std::string with_markers(const std::string& text, const std::string& file = "t.v") {
    std::istringstream in(text);
    std::string out;
    int n = 1;
    for (std::string line; std::getline(in, line); ++n) out += "/*" + file + "," + std::to_string(n) + "*/" + line + "\n";
    return out;
}

// The constructor does the whole run and stores the results, so a test only reads them. Use the
// nodes handed out only while the object lives, since the destructor releases the parser that
// holds the root.
class Parsed {
public:
    explicit Parsed(const std::string& text, bool markers = true) {
        // The process id keeps test processes running side by side apart, and the counter keeps
        // apart the objects of one process, such as two parses in one test.
        path_ = ::testing::TempDir() + "frame_parse_" + std::to_string(getpid()) + "_" + std::to_string(counter()++) + ".i";
        {
            // The inner block closes the stream, so the text is completely on disk before the
            // lexer opens the path.
            std::ofstream out(path_, std::ios::binary);
            out << (markers ? with_markers(text) : text);
        }
        // errStream is global: it is set before the lexer and parser run, and is null again once
        // the constructor is done.
        errStream = new ErrorLogger();
        ::testing::internal::CaptureStdout();
        ::testing::internal::CaptureStderr();
        lexer_.zzlexinit(path_.c_str());
        parser_.yycreate(&lexer_);
        parser_.zzsetup();
        result = parser_.yyparse();
        lexer_.release();
        // The count has to be copied out before the logger is deleted.
        errors = errStream->error_count;
        delete errStream;
        errStream = nullptr;
        // The captures end after the logger is gone, so output from any step above lands in these
        // strings and not in the test's own output.
        stderr_text = ::testing::internal::GetCapturedStderr();
        log = ::testing::internal::GetCapturedStdout();
        std::remove(path_.c_str());
    }
    ~Parsed() { parser_.release(); }
    Parsed(const Parsed&) = delete;
    Parsed& operator=(const Parsed&) = delete;

    VIR_SourceText* root() const { return parser_.root; }
    const verilog_parser& parser() const { return parser_; }
    // The descriptions of the file (null without a root).
    VIR_List<VIR_Declaration>* units() const { return root() ? root()->get_description_list() : nullptr; }
    // i counts all descriptions of the file, not just modules. The result is null without a root
    // or when i is past the end.
    VIR_ModuleDeclaration* module(size_t i = 0) const {
        return units() && i < units()->size() ? vir_cast<VIR_ModuleDeclaration>((*units())[i]) : nullptr;
    }
    // The i-th module item of the first module.
    VIR* item(size_t i) const {
        VIR_ModuleDeclaration* m = module();
        return m && m->get_other_items() && i < m->get_other_items()->size() ? (*m->get_other_items())[i] : nullptr;
    }

    int result = -1;
    long errors = 0;
    std::string log;          // standard output: the logged lines
    std::string stderr_text;  // the engine's own lines

private:
    static int& counter() {
        static int n = 0;
        return n;
    }
    std::string path_;
    // The parser is given a pointer to lexer_. Members are destroyed in reverse order, so
    // declaring the lexer first lets it outlive the parser.
    verilog_lexer lexer_;
    verilog_parser parser_;
};

// ---- Rendering expressions ----
std::string render(const VIR* e);

inline const char* operator_text(int code) {
    // The position in the table is the operator code, so the order must follow the node codes: 1
    // gives +, 13 gives ==. The bound of 30 below has to change with the table.
    static const char* const texts[] = {"?",  "+",  "-",   "&",   "^",  "^~", "|",  "~|", "~&", "%",
                                        "*",  "**", "/",   "==",  "!=", "===", "!==", "&&", "||", "<",
                                        "<=", "<=?", ">",  ">=",  ">>", "<<", ">>>", "<<<", "!",  "~"};
    return code >= 0 && code < 30 ? texts[code] : "??";
}

// The separator goes between elements only, so indexes i and j with "][" give i][j and the caller
// adds the outer brackets. An empty list gives an empty text, unlike a null one.
inline std::string render_list(const VIR_List<VIR_Expression>* list, const char* sep = ",") {
    if (!list) return "<null>";
    std::string s;
    for (size_t i = 0; i < list->size(); ++i) s += (i ? sep : "") + render((*list)[i]);
    return s;
}

inline std::string name_of(const VIR_Identifier* id) { return id && id->get_name() ? id->get_name() : "<null>"; }

// Number: [sign]size'base digits, e.g. -8'd5, 'hff, 5; a sign not set is left out.
inline std::string render_number(const VIR_Number* n) {
    static const char bases[] = {'d', 'b', 'o', 'h'};
    std::string s = n->get_sign() == VR_MINUS_UB ? "-" : n->get_sign() == VR_PLUS_UB ? "+" : "";
    // The quote and base letter appear if a size, a non-decimal base or the signed flag is
    // present. A signed decimal 5 without a size becomes 'sd5, while a plain 5 stays 5.
    if (n->get_size() || n->get_base() != VR_DECIMAL_BASE || n->get_is_signed()) {
        s += n->get_size() ? n->get_size() : "";
        s += "'";
        if (n->get_is_signed()) s += "s";
        s += bases[n->get_base()];
    }
    return s + (n->get_digits() ? n->get_digits() : "");
}

// Each operator gets its own parentheses, so the text shows the shape of the tree: a + b * c gives
// (a + (b * c)). Cases that break go on to the hierarchical suffix at the end; those that return
// skip it.
inline std::string render(const VIR* e) {
    if (!e) return "<null>";
    std::string s;
    switch (e->get_kind()) {
        case VR_BINARY_EXPRESSION_KIND: {
            auto* b = static_cast<const VIR_BinaryExpression*>(e);
            return "(" + render(b->get_left()) + " " + operator_text(b->get_binary_operator()) + " " +
                   render(b->get_right()) + ")";
        }
        case VR_UNARY_EXPRESSION_KIND: {
            auto* u = static_cast<const VIR_UnaryExpression*>(e);
            return std::string("(") + operator_text(u->get_unary_operator()) +
                   render(reinterpret_cast<const VIR*>(u->get_operand())) + ")";
        }
        case VR_TRINARY_EXPRESSION_KIND: {
            auto* t = static_cast<const VIR_TrinaryExpression*>(e);
            return "(" + render(t->get_if_exp()) + " ? " + render(t->get_then_exp()) + " : " +
                   render(t->get_else_exp()) + ")";
        }
        case VR_NUMBER_KIND:
            return render_number(static_cast<const VIR_Number*>(e));
        case VR_REAL_NUMBER_KIND: {
            auto* r = static_cast<const VIR_RealNumber*>(e);
            return std::string("real:") + (r->get_rawValue() ? r->get_rawValue() : "");
        }
        case VR_STRING_EXPRESSION_KIND:
            return std::string("\"") + static_cast<const VIR_StringExpression*>(e)->get_str() + "\"";
        case VR_MINTYPMAX_KIND: {
            auto* m = static_cast<const VIR_MinTypMax*>(e);
            // The mtm() wrapper tells a node with a single value from the bare expression inside
            // it.
            if (m->get_count() == 1) return "mtm(" + render(m->get_exp0()) + ")";
            return "(" + render(m->get_exp0()) + ":" + render(m->get_exp1()) + ":" + render(m->get_exp2()) + ")";
        }
        case VR_FUNCTION_CALL_KIND: {
            auto* f = static_cast<const VIR_FunctionCall*>(e);
            s = (f->get_IsSystem() ? "$" : "") + render(f->get_func());
            // A null argument list leaves the parentheses out, while an empty one gives ().
            if (f->get_actuals()) s += "(" + render_list(f->get_actuals()) + ")";
            return s;
        }
        case VR_CONCATENATION_KIND: {
            auto* c = static_cast<const VIR_Concatenation*>(e);
            s = "{" + render_list(c->get_exps()) + "}";
            // s already holds the inner braces, so a replicator n around a and b gives {n{a,b}}.
            if (c->get_replicator()) s = "{" + render(c->get_replicator()) + s + "}";
            break;
        }
        case VR_ID_EXPRESSION_KIND:
            s = name_of(static_cast<const VIR_IdExpression*>(e)->get_id());
            break;
        case VR_ID_INDEXED_KIND: {
            auto* x = static_cast<const VIR_IdIndexed*>(e);
            s = name_of(x->get_id()) + "[" + render_list(x->get_indexes(), "][") + "]";
            break;
        }
        case VR_ID_VECTORED_KIND: {
            auto* v = static_cast<const VIR_IdVectored*>(e);
            static const char* const ops[] = {"?", ":", "+:", "-:"};
            s = name_of(v->get_id());
            // Array indexes come before the part select, as in m[i][a:b].
            if (v->get_indexes()) s += "[" + render_list(v->get_indexes(), "][") + "]";
            s += "[" + render(v->get_msb()) + ops[v->get_select_operator()] + render(v->get_lsb()) + "]";
            break;
        }
        default:
            // An unhandled kind shows its name, so a comparison fails with a readable text.
            return std::string("<") + VR_KIND_TEXT[e->get_kind()] + ">";
    }
    // References: the rest of a hierarchical name.
    if (auto* lv = vir_cast<VIR_LValue>(const_cast<VIR*>(e)); lv && lv->get_next()) s += "." + render(lv->get_next());
    return s;
}

}  // namespace frame_test
