// The directive preprocessor's lexer: reads one source file, removes its comments, writes line
// breaks, line markers and pass-through text into the preprocessed output, and hands directives,
// macro uses and text to the preprocessor parser as tokens.
#pragma once

#include <string>

// Token codes shared by the scanner and the grammar; 0 is the end of input.
enum prp_token {
    PRP_INCLUDE = 257,
    PRP_DEFINE = 258,
    PRP_IFDEF = 259,
    PRP_IFNDEF = 260,
    PRP_ELSE = 261,
    PRP_ENDIF = 262,
    PRP_MACRO_USE = 263,           // a backquote and a name, outside a directive
    PRP_IDENT = 264,
    PRP_TEXT = 265,
    PRP_EOL = 266,                 // the end of a directive line
    PRP_UNDEF = 267,
    PRP_MACRO_IN_DIRECTIVE = 268,  // a backquote and a name, inside a directive
};

// The generated scanner behind a lexer: open on the source text, which it scans in place (the
// text must outlive the scanner), and close.
void* prp_scanner_open(std::string& source);
void prp_scanner_close(void* scanner);

class prp_lexer {
public:
    // Opens `name`, else `folder` followed by `name`; sets *status to 0, or to -1 when neither
    // opens. The output starts with the marker of line 1 either way.
    prp_lexer(const std::string& folder, const std::string& name, int* status);
    ~prp_lexer();
    prp_lexer(const prp_lexer&) = delete;
    prp_lexer& operator=(const prp_lexer&) = delete;

    // The next token code, its text in `text` (cleared for tokens without one).
    int yylex(std::string& text);
    // Appends the line marker "/*<name without folder>,<line>*/" to the output.
    void add_comment(const std::string& file, const std::string& folder, int line);
    // Frees the scanner and the source text; the output stays.
    void release();

    std::string& output() { return output_; }
    const std::string& file_name() const { return file_name_; }
    const std::string& folder() const { return folder_; }
    // The number of the line that the next unread character belongs to.
    int line() const { return line_; }

    // A directive word the parser must see has been read and its line has not ended yet.
    bool in_directive = false;
    bool in_define = false;
    // The macro name of the current definition has been read: later blanks belong to the body.
    bool define_name_seen = false;
    // The conditional word of the open directive (PRP_IFDEF, PRP_IFNDEF, PRP_ELSE, PRP_ENDIF), or 0.
    // Its line reaches the parser in skipped text too.
    int condition_word = 0;
    // An `else or `endif that belongs to no conditional opened in this file (or a second `else).
    bool misplaced_condition = false;
    // The number of conditionals open around this file: its own `else and `endif reach no further.
    size_t condition_floor = 0;
    // The line of the last directive word read.
    int directive_line = 0;

private:
    // Scanner-side helpers, used by the actions of the generated scanner.
    friend int prp_scan(prp_lexer* self, std::string& text, void* scanner);
    bool copying() const;
    // A conditional word has been read: its line goes to the parser, and `else and `endif take
    // effect at once, so that the rest of the line is already copied or skipped by the new state.
    void start_condition_line(int word);
    // The line ending now closes a directive the parser must see.
    bool ends_directive_line() const;
    // Ends a line: returns the end-of-directive token, or 0 after writing the break and marker.
    int line_break();
    // Writes a line feed and the marker of the line that follows it.
    void write_break();
    // A lone '/': a text token in copied text, 0 in skipped text.
    int slash(std::string& text);
    // A run of words, blanks and line feeds outside a directive: copied, or in skipped text
    // reduced to its line breaks.
    void copy_run(const char* text, size_t length);
    // Inside a directive: the length of the first item of a run (a line feed, a blank or tab,
    // or the longest text of other characters), and its action: 0, or a token for the parser.
    static size_t directive_item_length(const char* text, size_t length);
    int directive_item(const char* text, size_t length, std::string& token_text);
    // Follows double quotes through the source so that comment markers in strings stay text.
    void track_strings(const char* text, size_t length);

    std::string output_;
    std::string file_name_;
    std::string folder_;
    std::string marker_start_;  // "/*<name without folder>," of this file's markers
    std::string source_;        // the file's text, scanned in place
    void* scanner_ = nullptr;
    int line_ = 1;
    bool in_string_ = false;
    bool escaped_ = false;               // the previous character was a backslash inside a string
    bool in_escaped_name_ = false;       // inside an escaped name (\name ), outside strings
    bool comment_broke_line_ = false;    // the open block comment held a line feed
    bool eof_ended_directive_ = false;   // the end of input has already closed a directive
};
