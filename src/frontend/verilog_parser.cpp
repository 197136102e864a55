/*
 * Connects the generated grammar engine to the lexer and the error log. yycreate() must attach a
 * lexer before yyparse(), which resets the per-run state and runs vlparse(); the engine then draws
 * its tokens through yygettoken(). Rule errors go to errStream with the lexer's position, while
 * the engine's own texts go to standard error.
 */
#include "frontend/verilog_parser.h"

#include <cassert>
#include <cstdio>
#include <cstring>

#include "driver/ErrorLogger.h"
#include "driver/messages.h"
#include "frontend/syntax_messages_frame.h"
#include "frontend/verilog_lexer.h"
#include "frontend/verilog_y.h"
#include "ir/nodes.h"

namespace {
// The engine's own texts on standard error.
const char* const kEngineSyntaxError = "syntax error\n";
const char* const kEngineStackOverflow = "yacc stack overflow\n";
// What the generated engine passes on a stack that cannot grow.
const char* const kGeneratedExhausted = "memory exhausted";
}  // namespace

verilog_parser::verilog_parser() = default;

bool verilog_parser::yycreate(verilog_lexer* lexer) {
    lexer_ = lexer;
    return lexer_ != nullptr;
}

bool verilog_parser::zzsetup() {
    timescale_unit = 1;
    timescale_unit_base = VR_NS_TB;
    timescale_precision = 1;
    timescale_precision_base = VR_NS_TB;
    default_nettype = VR_WIRE_NET;
    return true;
}

int verilog_parser::yyparse() {
    assert(lexer_ && "a parser reads from an attached lexer");
    tokens_read_ = 0;
    pending_count_ = 0;
    last_error_state_ = -1;
    last_error_depth_ = -1;
    last_error_token_ = -1;
    // A failed parse that logged nothing still gets the general message; if a rule has already
    // raised the count, none is added.
    const long errors_before = errStream ? errStream->failures() : 0;
    const int result = vlparse(*this);
    if (result != 0 && errStream && errStream->failures() == errors_before) syntax_error(vl_msg::general);
    return result;
}

void verilog_parser::release() {
    if (root) delete root;
}

int verilog_parser::line() const { return lexer_ ? lexer_->current_line() : 0; }

// The pointer refers to the lexer's own string, so use it before more tokens are read.
const char* verilog_parser::file() const { return lexer_ ? lexer_->current_file_name().c_str() : ""; }

void verilog_parser::syntax_error(const vl_syntax_message& message) const {
    if (errStream) errStream->Logg(Error, message.code, line(), file(), message.text);
}

void verilog_parser::syntax_error(const vl_syntax_message& message, const std::string& arg) const {
    if (errStream) errStream->Logg(Error, message.code, line(), file(), format_msg(message.text, arg));
}

int verilog_parser::yygettoken(vl_value* value) {
    assert(lexer_ && "a parser reads from an attached lexer");
    *value = vl_value{};
    ++tokens_read_;
    // Pending tokens come first, oldest at index 0, and count in tokens_read_ like those from the
    // lexer.
    if (pending_count_ > 0) {
        const int token = pending_[0];
        --pending_count_;
        for (int i = 0; i < pending_count_; ++i) pending_[i] = pending_[i + 1];
        return token;
    }
    return lexer_->yylex();
}

// True when state, depth and token count all match the last error, meaning no token was read in
// between. The reset to -1 makes a run's first error new, as the count starts at 0.
bool verilog_parser::repeated_error(int state, long depth) {
    if (state == last_error_state_ && depth == last_error_depth_ && tokens_read_ == last_error_token_) return true;
    last_error_state_ = state;
    last_error_depth_ = depth;
    last_error_token_ = tokens_read_;
    return false;
}

void verilog_parser::engine_error(const char* what) const {
    // Texts other than the exhausted one, null included, print as a syntax error.
    const bool exhausted = what && std::strcmp(what, kGeneratedExhausted) == 0;
    std::fputs(exhausted ? kEngineStackOverflow : kEngineSyntaxError, stderr);
}

void vl_drop(VIR* value) { vir_release_owned(value); }
