// The Verilog lexer: splits one preprocessed (.i) file into the tokens of the grammar.
//
// Token codes are the VL_* constants of the grammar's header "frontend/verilog_y.h".
// The source position is taken only from the line markers "/*<file>,<line>*/" that the
// preprocessor writes at the start of every line; the lexer counts no lines itself.
#pragma once

#include <cstdio>
#include <string>

class verilog_lexer {
public:
    verilog_lexer();
    ~verilog_lexer();
    verilog_lexer(const verilog_lexer&) = delete;
    verilog_lexer& operator=(const verilog_lexer&) = delete;

    // Opens the preprocessed file as the input; false when it cannot be opened.
    bool zzlexinit(const char* file_name);
    // Closes the input file.
    void release();

    // The next token code; 0 at the end of the input (and when no input is open).
    int yylex();
    // The code of the token after the last one returned, read ahead: the texts and position
    // stay those of the last token until yylex() hands the peeked one over.
    int peek();

    // Text of the last IDENTIFIER or ESCAPED_IDENTIFIER token, or of the last one-letter token
    // (b, x, r, f, p, n in the case written). An escaped identifier keeps its backslash and
    // the white-space character that ends it.
    const std::string& identifier_text() const { return identifier_text_; }
    // Text of the last number token, "0" and "1" included, as written (a real number's sign
    // included).
    const std::string& number_text() const { return number_text_; }
    // Contents of the last STRING token without its quotes; a line feed is kept as a blank.
    const std::string& string_text() const { return string_text_; }
    // Text of the last token as written (a string's contents; empty at the end of the input).
    const std::string& token_text() const;
    // Line and file name of the last line marker read (0 and "" before the first marker).
    int current_line() const { return current_line_; }
    const std::string& current_file_name() const { return current_file_name_; }

private:
    // The scanner proper, generated from verilog_l.l; takes the scanner state of `scanner_`.
    int scan(void* yyscanner);
    // True when the last token returned can end an operand, so a '+' or '-' right after it is
    // an operator and not the sign of a real number.
    bool operand_may_end() const;
    // Reads the body of a line marker (between "/*" and "*/") into the position.
    void take_marker(const char* body, size_t length);
    // Whether a token's text holds a character that ends the run after a backslash.
    static bool ends_escape_run(const char* text, size_t length);
    // In a primitive's table, levels and edges may be written without blanks (11 : 1;
    // (x1) 0 : ? : -;): a run of them read as a number or a name is one symbol per character.
    static bool is_table_row(const char* text, size_t length);
    // The token of one table symbol, with its text.
    int table_symbol(char c);

    // What a token leaves behind for the parser's actions: its texts and position.
    struct Token {
        int code = 0;
        bool at_end = false;
        std::string identifier_text, number_text, string_text, token_text;
        std::string file_name;
        int line = 0;
    };
    Token current() const;
    void take(Token& token);

    void* scanner_ = nullptr;
    FILE* input_ = nullptr;
    int last_token_ = 0;
    bool at_end_ = false;  // the scanner has returned the end of the input
    bool escape_run_ = false;  // inside a run whose backslashes start no escaped identifier
    bool in_table_ = false;    // between 'table' and 'endtable'
    bool in_pathpulse_ = false;  // between a pulse control's word and its '='

    std::string identifier_text_;
    std::string number_text_;
    std::string string_text_;
    mutable std::string token_text_;   // filled from the scanner's buffer on demand
    mutable bool token_text_ready_ = false;
    std::string marker_text_;  // body of the marker being read
    std::string current_file_name_;
    int current_line_ = 0;
    bool peeked_ = false;  // peeked_token_ is read ahead and not yet handed over
    Token peeked_token_;
};
