// The Verilog parser: the LALR(1) engine generated from grammar/*.y, with the state that the
// grammar's actions share (the root of the tree, the time unit and default net type in force,
// the construct tag) and the conventions the actions follow (token texts from the lexer,
// position stamping, list building, syntax-error logging).
#pragma once

#include <string>

#include "frontend/syntax_message.h"
#include "frontend/verilog_numbers.h"
#include "frontend/verilog_value.h"
#include "ir/list.h"
#include "ir/root.h"

class VIR_SourceText;
class verilog_lexer;

// The construct tag: what the last construct that sets one was.
enum vl_construct_tag : int {
    VL_TAG_MINTYPMAX3 = 1,   // the last min:typ:max expression had three parts
    VL_TAG_MINTYPMAX1 = 2,   // the last min:typ:max expression had one part
    VL_TAG_NOT_A_NODE = 3,   // a construct that leaves no node: the list rule after it skips it
    VL_TAG_NEUTRAL = 4,
};

class verilog_parser {
public:
    verilog_parser();
    // The engine's part only: the tree stays, release() deletes it.
    ~verilog_parser() = default;
    verilog_parser(const verilog_parser&) = delete;
    verilog_parser& operator=(const verilog_parser&) = delete;

    // Attaches the lexer whose tokens the parser reads; false without one.
    bool yycreate(verilog_lexer* lexer);
    // Per-file state: time unit 1 ns, default net type wire.
    bool zzsetup();
    // Parses the attached lexer's input; 0 when it was accepted. A failed parse that logged no
    // Error logs the general syntax error, so that no failed file passes as clean.
    int yyparse();
    // Deletes the root (the whole tree) when there is one; root keeps its value.
    void release();

    VIR_SourceText* root = nullptr;
    int timescale_unit = 1;
    VR_TimeBaseType timescale_unit_base = VR_NS_TB;
    int timescale_precision = 1;  // the precision in force: 1 ns like the unit when none is given
    VR_TimeBaseType timescale_precision_base = VR_NS_TB;
    VR_NetType default_nettype = VR_WIRE_NET;
    int last_construct_tag = VL_TAG_NEUTRAL;
    // The engine's count of syntax errors when the last pulse control ended with its ';'.
    int pulse_control_errors = -1;

    // ---- For the grammar's actions ----
    verilog_lexer& lex() const { return *lexer_; }
    // Position of the text the lexer has reached: the last line marker read.
    int line() const;
    const char* file() const;
    // Stamps a node made by an action with the current position and hands it back.
    template <class T>
    T* stamp(T* node) const {
        Set_LineFileName(node, line(), file());
        return node;
    }
    // Logs a syntax error (severity Error) at the current position.
    void syntax_error(const vl_syntax_message& message) const;
    // The same for a message whose text holds one %s, filled with arg (any length).
    void syntax_error(const vl_syntax_message& message, const std::string& arg) const;

    static tag_Number_Parts_struct real_number_displitter(const char* text) {
        return ::real_number_displitter(text);
    }
    static tag_Number_Parts_struct logical_number_displitter(const char* text) {
        return ::logical_number_displitter(text);
    }

    // ---- For the engine ----
    // The next token, its value record zeroed: the tokens put back by push_token first.
    int yygettoken(vl_value* value);
    // Makes `token` the next token read, after those pushed before it (at most three wait).
    // A token with a text must be the lexer's last one: its text is read from the lexer.
    void push_token(int token) {
        if (pending_count_ < kMaxPending) pending_[pending_count_++] = token;
    }
    // True when a syntax error is found in the same state, at the same stack depth and on the
    // same input token as the one before: the engine then drops the token instead of
    // recovering (and reporting) once more, which would go on forever.
    bool repeated_error(int state, long depth);
    // Writes the engine's own line ("syntax error", or the stack overflow) to standard error.
    void engine_error(const char* what) const;

private:
    verilog_lexer* lexer_ = nullptr;
    static constexpr int kMaxPending = 3;
    int pending_[kMaxPending] = {};
    int pending_count_ = 0;
    long tokens_read_ = 0;
    int last_error_state_ = -1;
    long last_error_depth_ = -1;
    long last_error_token_ = -1;
};

// ---- List and value helpers of the actions ----

// A new list of T holding first (an empty list when first is null).
template <class T>
VIR_List<T>* vl_new_list(T* first) {
    auto* list = new VIR_List<T>();
    list->append_element_list(first);
    return list;
}

// Deletes a list node whose elements have moved elsewhere (not the elements); null is nothing.
template <class T>
void vl_release_emptied(VIR_List<T>* list) {
    if (!list) return;
    list->get_elements().clear();
    VIRBase::release(list);
}

// Moves every element of `from` to the end of `into`, in order, and deletes the list node
// `from` (not its elements). Either may be null; the result is `into`, or `from` when `into`
// is null.
template <class T>
VIR_List<T>* vl_splice(VIR_List<T>* into, VIR_List<T>* from) {
    if (!from) return into;
    if (!into) return from;
    for (T* e : from->get_elements()) into->append_element_list(e);
    vl_release_emptied(from);
    return into;
}

// Drops a value an action does not keep: a node is released, a list with its elements.
void vl_drop(VIR* value);
