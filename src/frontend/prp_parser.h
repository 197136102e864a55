// The directive preprocessor's parser: carries out macro definitions, conditional text and
// includes on the tokens of its lexer and writes the text into the lexer's output.
#pragma once

#include <string>
#include <unordered_map>

class prp_lexer;

// Conditional state, shared by every file of an input: the open conditionals nest (IEEE 1364-2001
// 19.4) and doProcess tells whether the text where the lexer stands is copied.
extern int doProcess;  // 1 copy the text, 2 skip it

// An `ifdef or `ifndef whose name is (taken) or is not defined, written at `line`.
void prp_open_condition(bool taken, int line);
// The lexer's part of `else and `endif, done as soon as the word is read. False, with nothing
// changed, when no conditional above `floor` is open (or it is past its `else already).
bool prp_flip_condition(size_t floor);
bool prp_end_condition(size_t floor);
// The number of open conditionals, and the line of the innermost.
size_t prp_condition_depth();
int prp_innermost_condition_line();
// Closes the conditionals above `floor`.
void prp_close_conditions(size_t floor);

// One text macro: a definition without text has no body.
struct define_item {
    std::string name;
    bool has_body = false;
    std::string body;
};

// The macros in force, in the order of their definitions. A name may have several records (a
// definition without text always adds one), but lookups only ever reach the first of a name, and
// only that one can hold a body, so only the first is kept.
class macro_list {
public:
    // Gives the first record of the name the body, or appends a record with it.
    void define(const std::string& name, const std::string& body);
    // Appends a record without body.
    void declare(const std::string& name);
    // Removes every record of the name.
    void undefine(const std::string& name);
    bool defined(const std::string& name) const { return by_name_.count(name) != 0; }
    // The body of the first record of the name, when it is not empty; else null.
    const std::string* body_of(const std::string& name) const;
    // Replaces the macro uses in a new definition's body by the bodies in force: each round
    // replaces the first occurrence of the earliest-made macro whose first occurrence is a whole
    // use. False when a backquote is left over.
    bool substitute(std::string& body) const;
    void clear() { by_name_.clear(); }
    bool empty() const { return by_name_.empty(); }

private:
    struct entry {
        unsigned long order;  // position of the name's first record in the list
        define_item first;
    };
    // The first record of the name, appended (without body) when the name has none.
    entry& first_record(const std::string& name);
    std::unordered_map<std::string, entry> by_name_;
    unsigned long next_order_ = 0;
};

extern macro_list m_list;

class prp_parser {
public:
    // `depth` counts the includes around the file: 0 for an input.
    explicit prp_parser(int depth = 0);
    ~prp_parser();
    prp_parser(const prp_parser&) = delete;
    prp_parser& operator=(const prp_parser&) = delete;

    // Attaches the lexer whose tokens this parser reads; false without one.
    bool yycreate(prp_lexer* lexer);
    // Before the parse of an input: every input starts copying text.
    void initialize();
    // 0, or -1 when the preprocessing of the file ended with failure (the cause is logged).
    int yyparse();
    // After an input: its macros end.
    void finalize();
    void release();
    void add_comment(const std::string& file, const std::string& folder, int line);

    // Grammar side.
    int yygettoken(std::string& text);
    // A text item: written out when no directive is open, else kept as the item's value.
    std::string text_item(std::string text);
    void include(const std::string& text);
    void define_macro(const std::string& name, const std::string& text);
    void declare_macro(const std::string& name);
    void undef_macro(const std::string& name);
    void if_defined(const std::string& name, bool wanted);
    void else_directive();
    void endif_directive();
    void macro_use(const std::string& use);
    void syntax_error();
    bool failed() const { return failed_; }
    // A directive of the preprocessor has been carried out in the file (or an included one).
    bool saw_directive() const { return saw_directive_; }

private:
    void end_directive();
    void fail(int code, const std::string& message);
    void fail_at(int line, int code, const std::string& message);
    // A misplaced `else or `endif fails the file.
    void check_condition_placement();

    prp_lexer* lexer_ = nullptr;
    int depth_;
    size_t condition_floor_ = 0;  // conditionals open around the file
    bool failed_ = false;
    bool saw_directive_ = false;
    // Failures end only the file they happen in, except an include nested too deep: that one
    // ends every file around it, so a file that includes itself stops at once.
    bool too_deep_ = false;
};
