/*
 * Carries out preprocessor directives during the parse: the engine pulls tokens from the lexer
 * through yygettoken, and the actions append text to the lexer's output, change the macros or open
 * another file. An include runs a nested lexer and parser to the end and splices their output in.
 * The macros and the stack of conditionals are globals, so what an included file defines stays in
 * force after it, and inputs must be processed one at a time. An input needs yycreate, initialize,
 * yyparse and finalize in that order; a nested parser skips initialize and finalize.
 */
#include "frontend/prp_parser.h"

#include <unordered_set>
#include <vector>

#include "driver/ErrorLogger.h"
#include "driver/messages.h"
#include "frontend/prp_lexer.h"
#include "frontend/prp_messages.h"
#include "frontend/prp_y.hpp"

int doProcess = 1;
macro_list m_list;

// Includes nest at most this deep; a file that includes itself ends here.
static const int max_include_depth = 64;

namespace {
// One open conditional.
struct condition {
    // Saved so that `endif can restore it, and so that an `else inside skipped text stays skipped.
    bool outer_copying;  // the text around it is copied
    bool taken;          // its first branch is the one copied
    bool in_else;
    int line;            // of its `ifdef or `ifndef
};
// The innermost conditional is at the back. A file's floor is the size at its start, so it is also
// the index of the first conditional the file opens.
std::vector<condition> conditions;

void set_copying(bool copy) { doProcess = copy ? 1 : 2; }
}  // namespace

// A conditional inside skipped text is pushed too, or its `endif would close the one around it.
// With doProcess 2 and taken true, outer_copying is false and the text stays skipped.
void prp_open_condition(bool taken, int line) {
    conditions.push_back({doProcess == 1, taken, false, line});
    set_copying(doProcess == 1 && taken);
}

bool prp_flip_condition(size_t floor) {
    if (conditions.size() <= floor || conditions.back().in_else) return false;
    condition& c = conditions.back();
    c.in_else = true;
    set_copying(c.outer_copying && !c.taken);
    return true;
}

// With a floor of 2 and two conditionals open, this refuses: both belong to the files around this
// one.
bool prp_end_condition(size_t floor) {
    if (conditions.size() <= floor) return false;
    set_copying(conditions.back().outer_copying);
    conditions.pop_back();
    return true;
}

size_t prp_condition_depth() { return conditions.size(); }

int prp_innermost_condition_line() { return conditions.empty() ? 0 : conditions.back().line; }

void prp_close_conditions(size_t floor) {
    if (conditions.size() <= floor) return;
    // The outermost conditional being closed holds the state from before all of them, so the
    // including file resumes as it was.
    set_copying(conditions[floor].outer_copying);
    conditions.resize(floor);
}

// ---- macro_list ----

macro_list::entry& macro_list::first_record(const std::string& name) {
    // An existing name keeps its place in the order when it is defined again; after undefine it
    // gets a new, later one.
    auto [it, fresh] = by_name_.try_emplace(name);
    entry& e = it->second;
    if (fresh) {
        e.order = next_order_++;
        e.first.name = name;
    }
    return e;
}

void macro_list::define(const std::string& name, const std::string& body) {
    entry& e = first_record(name);
    e.first.has_body = true;
    e.first.body = body;
}

// A name that already has a body keeps it.
void macro_list::declare(const std::string& name) { first_record(name); }

void macro_list::undefine(const std::string& name) { by_name_.erase(name); }

// Null covers an unknown name, a macro without text and an empty body alike, although defined() is
// true for the last two. The pointer leads into the map and dies when the name is undefined or the
// list is cleared.
const std::string* macro_list::body_of(const std::string& name) const {
    auto it = by_name_.find(name);
    if (it == by_name_.end() || !it->second.first.has_body || it->second.first.body.empty()) return nullptr;
    return &it->second.first.body;
}

static bool is_name_char(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// With A made first as 1 and AB second as 2, "`AB+`A" gives "2+`A" and then "2+1". In the first
// round A is first met as the start of AB, which is no whole use, so AB is replaced first.
bool macro_list::substitute(std::string& body) const {
    // Stored bodies hold no backquote, so every round removes one and the rounds end.
    for (;;) {
        size_t tick = body.find('`');
        if (tick == std::string::npos) return true;
        // A macro occurs after a backquote when its name starts the name written there; its first
        // occurrence is a use when the whole written name is the macro's name.
        const entry* best = nullptr;
        size_t best_at = 0;
        std::unordered_set<const entry*> seen;
        for (; tick != std::string::npos; tick = body.find('`', tick + 1)) {
            size_t written = 0;
            while (tick + 1 + written < body.size() && is_name_char(body[tick + 1 + written])) ++written;
            for (size_t length = 1; length <= written; ++length) {
                auto it = by_name_.find(body.substr(tick + 1, length));
                // Marks the macro as met even if it is only a prefix here, so its later
                // occurrences cannot count in this round.
                if (it == by_name_.end() || !seen.insert(&it->second).second) continue;
                if (length == written && (!best || it->second.order < best->order)) {
                    best = &it->second;
                    best_at = tick;
                }
            }
        }
        // The body may already be partly replaced at this point; the caller must drop it.
        if (!best) return false;
        // The extra 1 covers the backquote. A macro without text leaves nothing behind.
        body.replace(best_at, best->first.name.size() + 1, best->first.has_body ? best->first.body : "");
    }
}

// ---- prp_parser ----

prp_parser::prp_parser(int depth) : depth_(depth) {}

prp_parser::~prp_parser() { release(); }

bool prp_parser::yycreate(prp_lexer* lexer) {
    lexer_ = lexer;
    return lexer_ != nullptr;
}

void prp_parser::initialize() {
    conditions.clear();
    doProcess = 1;
}

int prp_parser::yyparse() {
    if (!lexer_) return -1;
    // The lexer needs the floor before the first token, because it acts on `else and `endif while
    // scanning.
    condition_floor_ = lexer_->condition_floor = prp_condition_depth();
    prp::parser engine(*this);
    const int result = engine.parse();
    // A file ends every conditional it opened; one still open is an error at its `ifdef.
    if (prp_condition_depth() > condition_floor_) {
        // A file that has already failed gets no second message for its open conditionals, but
        // they are closed all the same.
        if (!failed_) fail_at(prp_innermost_condition_line(), prp_msg::syntax_code, prp_msg::preprocessing_error);
        prp_close_conditions(condition_floor_);
    }
    return failed_ || result != 0 ? -1 : 0;
}

void prp_parser::finalize() { m_list.clear(); }

void prp_parser::release() { lexer_ = nullptr; }

void prp_parser::add_comment(const std::string& file, const std::string& folder, int line) {
    lexer_->add_comment(file, folder, line);
}

int prp_parser::yygettoken(std::string& text) { return lexer_->yylex(text); }

// Inside a directive the text is an operand, such as a macro body, and must not reach the output.
std::string prp_parser::text_item(std::string text) {
    if (lexer_->in_directive) return text;
    lexer_->output() += text;
    return {};
}

void prp_parser::fail(int code, const std::string& message) { fail_at(lexer_->line(), code, message); }

void prp_parser::fail_at(int line, int code, const std::string& message) {
    errStream->Logg(Error, code, line, lexer_->file_name().c_str(), message);
    failed_ = true;
}

// The marker carries the line of the next unread character, so it numbers the text after the
// directive. Clearing in_directive lets text_item write to the output again.
void prp_parser::end_directive() {
    saw_directive_ = true;
    lexer_->output() += '\n';
    add_comment(lexer_->file_name(), lexer_->folder(), lexer_->line());
    lexer_->in_directive = false;
    lexer_->condition_word = 0;
}

void prp_parser::include(const std::string& text) {
    // Its messages name the line of the directive.
    const int line = lexer_->directive_line;
    // A badly quoted name fails the file but is still tried below with its first and last
    // characters removed; text shorter than two characters has nothing to remove.
    if (text.size() < 2 || text.front() != '"' || text.back() != '"')
        fail_at(line, prp_msg::include_code, prp_msg::include_addressing);
    std::string& out = lexer_->output();
    out += '\n';
    if (text.size() >= 2) {
        const std::string name = text.substr(1, text.size() - 2);
        int status = 0;
        // The input has depth 0, so a file at depth 63 can still include one, and that one, at
        // depth 64, cannot.
        if (depth_ >= max_include_depth) {
            fail_at(line, prp_msg::include_code, prp_msg::include_cannot_open);
            too_deep_ = true;
        } else {
            prp_lexer nested_lexer(lexer_->folder(), name, &status);
            if (status == -1) {
                fail_at(line, prp_msg::include_code, prp_msg::include_cannot_open);
            } else {
                prp_parser nested_parser(depth_ + 1);
                nested_parser.yycreate(&nested_lexer);
                // Other failures inside the included file were logged there and end only it.
                nested_parser.yyparse();
                if (nested_parser.too_deep_) failed_ = too_deep_ = true;
                // Added even when the nested parse failed, so the output written up to the failure
                // is kept.
                out += nested_lexer.output();
                nested_lexer.release();
                nested_parser.release();
            }
        }
    }
    // Runs on the failing paths too: the new marker returns the numbering to this file.
    end_directive();
}

void prp_parser::define_macro(const std::string& name, const std::string& text) {
    end_directive();
    lexer_->in_define = lexer_->define_name_seen = false;
    const size_t first = text.find_first_not_of(" \t");
    std::string body = first == std::string::npos ? std::string()
                                                    : text.substr(first, text.find_last_not_of(" \t") - first + 1);
    // Uses are replaced now, so redefining an inner macro later does not change this body. On
    // failure the name keeps whatever definition it had.
    if (!m_list.substitute(body)) {
        fail(prp_msg::undefined_macro_code, prp_msg::define_not_found);
        return;
    }
    // Substituted bodies may bring blanks of their own to the ends; tabs stay.
    const size_t from = body.find_first_not_of(' ');
    body = from == std::string::npos ? std::string() : body.substr(from, body.find_last_not_of(' ') - from + 1);
    m_list.define(name, body);
}

void prp_parser::declare_macro(const std::string& name) {
    end_directive();
    lexer_->in_define = lexer_->define_name_seen = false;
    m_list.declare(name);
}

void prp_parser::undef_macro(const std::string& name) {
    end_directive();
    m_list.undefine(name);
}

void prp_parser::if_defined(const std::string& name, bool wanted) {
    const int line = lexer_->directive_line;
    // The line feed and marker are written even if the text that follows is skipped.
    end_directive();
    prp_open_condition(m_list.defined(name) == wanted, line);
}

// The lexer has already switched the copying state when it read the word; what is left is to end
// the line and report a misplaced word once, hence the reset of the flag.
void prp_parser::check_condition_placement() {
    const bool misplaced = lexer_->misplaced_condition;
    const int line = lexer_->directive_line;
    end_directive();
    lexer_->misplaced_condition = false;
    if (misplaced) fail_at(line, prp_msg::syntax_code, prp_msg::preprocessing_error);
}

void prp_parser::else_directive() { check_condition_placement(); }

void prp_parser::endif_directive() { check_condition_placement(); }

void prp_parser::macro_use(const std::string& use) {
    // The lookup drops the backquote, while the message below keeps it: for `W it looks up W and
    // reports "`W".
    const std::string* body = m_list.body_of(use.substr(1));
    if (!body) {
        fail(prp_msg::undefined_macro_code, format_msg(prp_msg::macro_not_found, use));
        return;
    }
    lexer_->output() += *body;
}

void prp_parser::syntax_error() { fail(prp_msg::syntax_code, prp_msg::preprocessing_error); }
