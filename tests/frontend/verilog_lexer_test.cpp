/*
 * Runs the Verilog lexer over small inputs and checks the tokens it returns, with their texts,
 * lines and file names. The lexer reads from a file, so the fixture writes each input to a
 * temporary one, opens it and collects tokens until code 0, capturing standard output to see which
 * characters were echoed. Most tests compare whole token lists or bare code lists. The tests of
 * peeking, token text, long input and reopening drive a lexer by hand, because there the order of
 * calls is what matters.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "frontend/verilog_lexer.h"
#include "frontend/verilog_y.h"

namespace {

struct Token {
    int code;
    std::string text;  // the buffer that the token fills; empty for the others
    int line;
    std::string file;
    bool operator==(const Token& o) const {
        return code == o.code && text == o.text && line == o.line && file == o.file;
    }
};

// Google Test finds this operator when a comparison fails and prints the token's fields instead of
// its raw bytes.
std::ostream& operator<<(std::ostream& os, const Token& t) {
    return os << "{" << t.code << ", \"" << t.text << "\", " << t.line << ", \"" << t.file << "\"}";
}

// The text that the grammar's actions would read for a token of this code.
std::string text_of(const verilog_lexer& lx, int code) {
    // The lexer has separate buffers for identifiers, numbers and strings, and the code tells
    // which one to read. One-letter tokens use the identifier buffer, and the single digits 0 and
    // 1 the number buffer. Other codes give an empty text, so nothing is compared for them.
    switch (code) {
        case VL_IDENTIFIER: case VL_ESCAPED_IDENTIFIER:
        case VL_LETTER_B: case VL_LETTER_X: case VL_LETTER_R:
        case VL_LETTER_F: case VL_LETTER_P: case VL_LETTER_N:
            return lx.identifier_text();
        case VL_UNSIGNED_NUMBER: case VL_BINARY_NUMBER: case VL_OCTAL_NUMBER: case VL_DECIMAL_NUMBER:
        case VL_HEX_NUMBER: case VL_REAL_NUMBER: case VL_DIGIT_0: case VL_DIGIT_1:
            return lx.number_text();
        case VL_STRING:
            return lx.string_text();
        default:
            return "";
    }
}

// Owns the path of one temporary input file and the helpers that fill and lex it. The file is
// removed after the test, whether it passed or failed.
class VerilogLexerTest : public ::testing::Test {
protected:
    // One file per test and process: ctest runs the tests side by side.
    std::string path = ::testing::TempDir() + "verilog_lexer_" +
                       ::testing::UnitTest::GetInstance()->current_test_info()->name() + "_" +
                       std::to_string(getpid()) + ".i";
    void TearDown() override { std::remove(path.c_str()); }

    void write(const std::string& text) {
        // Binary mode keeps carriage returns, line feeds and NUL bytes as given on every platform.
        // Opening truncates the file, so a test may write several inputs in turn, and the stream
        // closes on return, which puts the text on disk before a lexer opens it.
        std::ofstream out(path, std::ios::binary);
        out << text;
    }

    // Every token of `text` up to the end of the input; what the lexer echoes goes to `echoed`.
    std::vector<Token> lex(const std::string& text, std::string* echoed = nullptr) {
        write(text);
        verilog_lexer lx;
        EXPECT_TRUE(lx.zzlexinit(path.c_str()));
        std::vector<Token> tokens;
        ::testing::internal::CaptureStdout();
        // The cap of 10000 tokens ends the loop if the lexer never reports the end. The code is
        // fetched first because text, line and file must be read after the call that produced the
        // token. A test with more tokens than that needs a loop of its own, as the long-input test
        // has.
        for (int code; (code = lx.yylex()) != 0 && tokens.size() < 10000;)
            tokens.push_back({code, text_of(lx, code), lx.current_line(), lx.current_file_name()});
        // Ends the capture begun before the loop; Google Test allows one capture of standard
        // output at a time, so the two calls must stay paired.
        std::string out = ::testing::internal::GetCapturedStdout();
        // The string is replaced, not extended, so a test can pass the same one to several calls.
        if (echoed) *echoed = out;
        EXPECT_EQ(lx.yylex(), 0) << "the end of the input stays the end";
        return tokens;
    }

    // For tests where texts and positions do not matter; it still goes through lex(), with its
    // checks of opening and end.
    std::vector<int> codes(const std::string& text) {
        std::vector<int> result;
        for (const Token& t : lex(text)) result.push_back(t.code);
        return result;
    }
};

struct Spelling {
    const char* text;
    int code;
};

TEST_F(VerilogLexerTest, KeywordsHaveTheirCodes) {
    // The codes are written as numbers rather than VL_ names, so renumbering a token in the
    // grammar makes this table fail. Each word is lexed as a file of its own.
    const Spelling keywords[] = {
        {"module", 257}, {"endmodule", 258}, {"macromodule", 259}, {"input", 261}, {"output", 262},
        {"inout", 263}, {"wire", 264}, {"tri", 265}, {"tri1", 266}, {"tri0", 267}, {"wor", 268},
        {"wand", 269}, {"trior", 270}, {"triand", 271}, {"supply1", 272}, {"supply0", 273},
        {"strong1", 274}, {"strong0", 275}, {"pull1", 276}, {"pull0", 277}, {"weak1", 278}, {"weak0", 279},
        {"highz1", 280}, {"highz0", 281}, {"small", 285}, {"medium", 286}, {"large", 287}, {"reg", 288},
        {"rtranif0", 289}, {"rtranif1", 290}, {"tranif0", 291}, {"tranif1", 292}, {"tran", 293},
        {"rtran", 294}, {"rpmos", 295}, {"rnmos", 296}, {"rcmos", 297}, {"cmos", 298}, {"nmos", 299},
        {"pmos", 300}, {"if", 301}, {"else", 302}, {"begin", 303}, {"end", 304}, {"initial", 305},
        {"trireg", 307}, {"integer", 308}, {"case", 310}, {"endcase", 311}, {"casez", 312}, {"casex", 313},
        {"default", 314}, {"while", 315}, {"for", 316}, {"repeat", 317}, {"forever", 318}, {"posedge", 320},
        {"negedge", 321}, {"defparam", 322}, {"time", 323}, {"real", 324}, {"realtime", 325},
        {"event", 326}, {"vectored", 327}, {"scalared", 328}, {"function", 330}, {"endfunction", 331},
        {"task", 332}, {"endtask", 333}, {"specify", 334}, {"endspecify", 335}, {"fork", 336},
        {"join", 337}, {"assign", 338}, {"deassign", 339}, {"force", 340}, {"release", 341}, {"wait", 342},
        {"disable", 343}, {"pullup", 344}, {"pulldown", 345}, {"parameter", 349}, {"primitive", 350},
        {"endprimitive", 351}, {"table", 352}, {"endtable", 353}, {"always", 354}, {"ifnone", 355},
        {"pathpulse", 356}, {"specparam", 357}, {"edge", 358}, {"signed", 391}, {"localparam", 394},
        {"automatic", 395}, {"genvar", 396}, {"generate", 397}, {"endgenerate", 398},
        {"pulsestyle_onevent", 399}, {"pulsestyle_ondetect", 400}, {"showcancelled", 401},
        {"noshowcancelled", 402}, {"config", 403}, {"endconfig", 404}, {"design", 405}, {"instance", 406},
        {"cell", 407}, {"liblist", 408}, {"use", 409}, {"library", 410}, {"-incdir", 411}, {"and", 451},
        {"nand", 452}, {"nor", 453}, {"or", 454}, {"xor", 455}, {"xnor", 456}, {"buf", 457}, {"not", 458},
        {"bufif0", 459}, {"bufif1", 460}, {"notif0", 461}, {"notif1", 462},
    };
    // Each keyword is tried twice: alone, and with "_q" appended. "module_q" must come back as one
    // identifier, not as the keyword 257 followed by a rest.
    for (const Spelling& k : keywords) {
        EXPECT_EQ(codes(k.text), std::vector<int>{k.code}) << k.text;
        // A keyword is matched whole and in lower case only.
        std::string longer = std::string(k.text) + "_q";
        // "-incdir" is left out of the second trial, since an identifier cannot begin with '-'.
        if (longer[0] != '-') {
            EXPECT_EQ(lex(longer), (std::vector<Token>{{VL_IDENTIFIER, longer, 0, ""}})) << longer;
        }
    }
    EXPECT_EQ(codes("modulex Module WIRE wire1"),
              (std::vector<int>{VL_IDENTIFIER, VL_IDENTIFIER, VL_IDENTIFIER, VL_IDENTIFIER}));
}

TEST_F(VerilogLexerTest, OperatorsAndPunctuationHaveTheirCodes) {
    // Many entries are prefixes of others, such as "<", "<<" and "<<<" or "&", "&&" and "&&&".
    // Since each is alone in its file, every one has to come out as a single token with its own
    // code.
    const Spelling operators[] = {
        {";", 260}, {".", 283}, {"=", 284}, {"#", 309}, {"@", 319}, {"*>", 329}, {"=>", 346}, {"&&&", 347},
        {"->", 348}, {"+:", 392}, {"-:", 393}, {",", 412}, {"?", 413}, {":", 414}, {"||", 415}, {"&&", 416},
        {"|", 417}, {"^", 418}, {"^~", 419}, {"&", 420}, {"===", 421}, {"!==", 422}, {"==", 423},
        {"!=", 424}, {"<", 425}, {"<=", 426}, {">", 427}, {">=", 428}, {"<<", 429}, {">>", 430},
        {"<<<", 431}, {">>>", 432}, {"+", 433}, {"-", 434}, {"*", 435}, {"/", 436}, {"%", 437}, {"**", 438},
        {"{", 439}, {"}", 440}, {"~|", 441}, {"~&", 442}, {"!", 443}, {"~", 444}, {"(", 445}, {")", 446},
        {"[", 447}, {"]", 448},
    };
    for (const Spelling& op : operators) EXPECT_EQ(codes(op.text), std::vector<int>{op.code}) << op.text;
    // Longest match first; spellings the language lacks split into the ones it has.
    EXPECT_EQ(codes("<<<= !=== a**c &&&&"),
              (std::vector<int>{431, 284, 422, 284, VL_IDENTIFIER, 438, VL_IDENTIFIER, 347, 420}));
    // Both spellings of the xnor operator are one token.
    EXPECT_EQ(codes("~^ ^~ a~^c"), (std::vector<int>{419, 419, VL_IDENTIFIER, 419, VL_IDENTIFIER}));
}

TEST_F(VerilogLexerTest, DirectiveAndSystemWordsEndWhereTheirSpellingEnds) {
    // Some words begin with another listed word: "$setuphold" must give 382 and not 381 with a
    // rest, and "`endprotected" 363 and not 362.
    const Spelling words[] = {
        {"`", 282}, {"`timescale", 359}, {"`accelerate", 360}, {"`default_nettype", 361},
        {"`endprotect", 362}, {"`endprotected", 363}, {"`protect", 364}, {"`protected", 365},
        {"`noexpand_vectornets", 366}, {"`expand_vectornets", 367}, {"`remove_netnames", 368},
        {"`unconnected_drive", 369}, {"`nounconnected_drive", 370}, {"`noaccelerate", 371},
        {"`autoexpand_vectornets", 372}, {"`noremove_gatenames", 373}, {"`remove_gatenames", 374},
        {"`celldefine", 375}, {"`endcelldefine", 376}, {"`resetall", 377}, {"`line", 378}, {"$", 306},
        {"$hold", 379}, {"$period", 380}, {"$setup", 381}, {"$setuphold", 382}, {"$width", 383},
        {"$skew", 384}, {"$recovery", 385}, {"$removal", 386}, {"$recrem", 387}, {"$timeskew", 388},
        {"$fullskew", 389}, {"$nochange", 390},
    };
    for (const Spelling& w : words) EXPECT_EQ(codes(w.text), std::vector<int>{w.code}) << w.text;
    // Unlike keywords, these words need no boundary after them. "$setupx" gives 381 and then the
    // one-letter token x, and "$display", which is not in the table, falls apart into '$' and an
    // identifier.
    EXPECT_EQ(lex("`celldefinefoo $setupx $display"),
              (std::vector<Token>{{375, "", 0, ""},
                                  {VL_IDENTIFIER, "foo", 0, ""},
                                  {381, "", 0, ""},
                                  {VL_LETTER_X, "x", 0, ""},
                                  {306, "", 0, ""},
                                  {VL_IDENTIFIER, "display", 0, ""}}));
    // Unknown directives split after the backquote in the same way. "$Setup" shows that letter
    // case counts: it is '$' and an identifier, not 381.
    EXPECT_EQ(codes("`define $Setup"), (std::vector<int>{282, VL_IDENTIFIER, 306, VL_IDENTIFIER}));
}

TEST_F(VerilogLexerTest, OneLetterTokensAndIdentifiers) {
    // Upper and lower case share a code, but the text keeps the letter as written. A longer word
    // such as "xy" is a plain identifier, so these codes apply to a letter that stands alone.
    EXPECT_EQ(lex("x X b B r R f F p P n N"),
              (std::vector<Token>{{475, "x", 0, ""}, {475, "X", 0, ""}, {474, "b", 0, ""}, {474, "B", 0, ""},
                                  {476, "r", 0, ""}, {476, "R", 0, ""}, {477, "f", 0, ""}, {477, "F", 0, ""},
                                  {478, "p", 0, ""}, {478, "P", 0, ""}, {479, "n", 0, ""}, {479, "N", 0, ""}}));
    // '$' is an identifier character after the first one.
    EXPECT_EQ(lex("xy x1 _a a a$b x$ $a$b"),
              (std::vector<Token>{{463, "xy", 0, ""},
                                  {463, "x1", 0, ""},
                                  {463, "_a", 0, ""},
                                  {463, "a", 0, ""},
                                  {463, "a$b", 0, ""},
                                  {463, "x$", 0, ""},
                                  {306, "", 0, ""},
                                  {463, "a$b", 0, ""}}));
}

// The terminals of a pulse control are read apart at their '$' up to its '='; the upper-case
// word of IEEE 1364 is the same token.
TEST_F(VerilogLexerTest, PulseControlTerminalsSplitAtTheirDollars) {
    // Between the keyword and '=', '$' separates names instead of belonging to them, so "$a$b"
    // gives four tokens and the lone b has its one-letter code. After '=' the usual rule is back
    // and "c$d" is one identifier.
    EXPECT_EQ(lex("pathpulse$a$b = c$d"),
              (std::vector<Token>{{356, "", 0, ""},
                                  {306, "", 0, ""},
                                  {463, "a", 0, ""},
                                  {306, "", 0, ""},
                                  {474, "b", 0, ""},
                                  {284, "", 0, ""},
                                  {463, "c$d", 0, ""}}));
    // The first word has no terminals, and its '=' ends the special reading; the second word
    // starts it again, so "in" and "out" come out apart.
    EXPECT_EQ(codes("PATHPULSE$ = PATHPULSE$in$out"), (std::vector<int>{356, 306, 284, 356, 306, 463, 306, 463}));
    // Lower-case pathpulse is a keyword even on its own. The upper-case word needs the '$' right
    // after it and is otherwise an ordinary identifier.
    EXPECT_EQ(codes("pathpulse PATHPULSE PATHPULSE_x"), (std::vector<int>{356, 463, 463}));
}

// In a primitive's table a run of level and edge symbols is one token per symbol; digits right
// before ')' stay one number (the edge (01)), and nothing changes outside a table.
TEST_F(VerilogLexerTest, TableRowsWithoutBlanks) {
    // Inside the table "11" is two tokens of code 473, and "1?Xf" is four. "(b1)" splits into its
    // symbols, but the digits of "(01)" stay together as 466. "ab" is not made of symbols alone
    // and remains an identifier. After endtable the same "11" and "x1" are a number and an
    // identifier again.
    EXPECT_EQ(codes("table 11 x1 (b1) (01) 0r 1?Xf ab endtable 11 x1"),
              (std::vector<int>{VL_TABLE, 473, 473, 475, 473, 445, 474, 473, 446, 445, 466, 446, 472, 476, 473, 413, 475,
                                477, 463, VL_ENDTABLE, 466, 463}));
    // Each symbol carries a text of its own: the run "10b" fills the number buffer with "1", then
    // "0", and the identifier buffer with "b".
    EXPECT_EQ(lex("table 10b endtable"), (std::vector<Token>{{VL_TABLE, "", 0, ""}, {473, "1", 0, ""}, {472, "0", 0, ""},
                                                             {474, "b", 0, ""}, {VL_ENDTABLE, "", 0, ""}}));
    // endprimitive also leaves the table reading, so a table without endtable does not affect what
    // comes after the primitive.
    EXPECT_EQ(codes("table 1 endprimitive 11"), (std::vector<int>{VL_TABLE, 473, VL_ENDPRIMITIVE, 466}));
}

TEST_F(VerilogLexerTest, NumbersKeepTheirWholeText) {
    // The text is kept exactly as written, with blanks, tabs, underscores and letter case;
    // cleaning it up is left to whoever reads it. The digits 0 and 1 have codes of their own when
    // they stand alone, whereas "01" is an unsigned number and "2" in "2e" is one too.
    const struct {
        const char* text;
        std::vector<Token> tokens;
    } cases[] = {
        {"12", {{466, "12", 0, ""}}},
        {"0", {{472, "0", 0, ""}}},
        {"1", {{473, "1", 0, ""}}},
        {"01", {{466, "01", 0, ""}}},
        {"8'hFF", {{470, "8'hFF", 0, ""}}},
        {"'b 1010", {{467, "'b 1010", 0, ""}}},
        {"4'B\t10_1?", {{467, "4'B\t10_1?", 0, ""}}},
        {"4'sd9", {{469, "4'sd9", 0, ""}}},
        {"12'So7_x", {{468, "12'So7_x", 0, ""}}},
        {"'hff", {{470, "'hff", 0, ""}}},
        {"16'h zZ?f", {{470, "16'h zZ?f", 0, ""}}},
        {"1.0", {{471, "1.0", 0, ""}}},
        {"2e10", {{471, "2e10", 0, ""}}},
        {"-3.5e-2", {{471, "-3.5e-2", 0, ""}}},
        {"+1.5", {{471, "+1.5", 0, ""}}},
        {"1.5E+3", {{471, "1.5E+3", 0, ""}}},
        // A sign before an integer is an operator; an underscore ends a plain number.
        {"-1", {{434, "", 0, ""}, {473, "1", 0, ""}}},
        {"1_000", {{466, "1_000", 0, ""}}},
        {"1_", {{466, "1_", 0, ""}}},
        {"_1", {{463, "_1", 0, ""}}},
        // A size may stand apart from its apostrophe and hold underscores; a real number's
        // digits may hold underscores.
        {"8 'hFF", {{470, "8 'hFF", 0, ""}}},
        {"5 'D 3", {{469, "5 'D 3", 0, ""}}},
        {"2_0'hABCDE", {{470, "2_0'hABCDE", 0, ""}}},
        {"1.000_001", {{471, "1.000_001", 0, ""}}},
        {"1_0.5e1_0", {{471, "1_0.5e1_0", 0, ""}}},
        // Digits outside the base end the literal.
        {"8'd1f", {{469, "8'd1", 0, ""}, {477, "f", 0, ""}}},
        {"1.", {{473, "1", 0, ""}, {283, "", 0, ""}}},
        {"2e", {{466, "2", 0, ""}, {463, "e", 0, ""}}},
    };
    for (const auto& c : cases) EXPECT_EQ(lex(c.text), c.tokens) << c.text;
}

TEST_F(VerilogLexerTest, RealSignIsTakenOnlyWhereNoOperandEnds) {
    // An identifier, a number, a string or a closing bracket before the sign ends an operand, so
    // the sign is an operator there. In "a - -1.5" the first '-' follows a and is token 434, while
    // the second follows an operator and goes into the real number.
    const struct {
        const char* text;
        std::vector<int> codes;
        const char* real_text;  // text of the real number
    } cases[] = {
        {"a-1.5", {463, 434, 471}, "1.5"},
        {"a+1.5", {463, 433, 471}, "1.5"},
        {"a - -1.5", {463, 434, 471}, "-1.5"},
        {"f(x)-2e3", {477, 445, 475, 446, 434, 471}, "2e3"},
        {"v[1]-1.0", {463, 447, 473, 448, 434, 471}, "1.0"},
        {"{a}-1.0", {439, 463, 440, 434, 471}, "1.0"},
        {"8'hF-1.0", {470, 434, 471}, "1.0"},
        {"\"s\"-1.0", {465, 434, 471}, "1.0"},
        {"#-1.5", {309, 471}, "-1.5"},
        {"= -1.5", {284, 471}, "-1.5"},
        {"(-1.5", {445, 471}, "-1.5"},
        {"a*-1.5", {463, 435, 471}, "-1.5"},
    };
    // The real number is the last token of every case, which is why its text is compared with that
    // of the last token.
    for (const auto& c : cases) {
        const std::vector<Token> tokens = lex(c.text);
        std::vector<int> got;
        for (const Token& t : tokens) got.push_back(t.code);
        EXPECT_EQ(got, c.codes) << c.text;
        // back() on an empty vector is undefined, so a lexer that returned nothing must fail in
        // the comparison above and not crash here.
        if (!tokens.empty()) {
            EXPECT_EQ(tokens.back().text, c.real_text) << c.text;
        }
    }
}

TEST_F(VerilogLexerTest, EscapedIdentifiersKeepBackslashAndEndingBlank) {
    EXPECT_EQ(lex("\\bus[3] x"), (std::vector<Token>{{464, "\\bus[3] ", 0, ""}, {475, "x", 0, ""}}));
    EXPECT_EQ(lex("\\a+b\t;"), (std::vector<Token>{{464, "\\a+b\t", 0, ""}, {260, "", 0, ""}}));
    EXPECT_EQ(lex("\\module\n/*t.v,4*/;"),
              (std::vector<Token>{{464, "\\module\n", 0, ""}, {260, "", 4, "t.v"}}));
    // Any printable character up to white space.
    EXPECT_EQ(lex("\\a\"b \\m=\"x\" \\(c|d) e"),
              (std::vector<Token>{{464, "\\a\"b ", 0, ""}, {464, "\\m=\"x\" ", 0, ""}, {464, "\\(c|d) ", 0, ""},
                                  {463, "e", 0, ""}}));
}

TEST_F(VerilogLexerTest, BackslashesOfARunThatEndsWithoutBlankStartNoToken) {
    // The run after the first backslash ends at a character that is not printable: neither
    // backslash starts an escaped identifier; both are echoed and what lies between them is
    // read as usual. After the run, a backslash starts an escaped identifier again.
    std::string echoed;
    // The character 0x7f ends the run before any white space is seen. That makes '+' an operator
    // and b a one-letter token, while "\c " after it is complete and gives 464.
    EXPECT_EQ(lex("\\a+\\b\x7f\\c d", &echoed),
              (std::vector<Token>{{463, "a", 0, ""}, {433, "", 0, ""}, {474, "b", 0, ""}, {464, "\\c ", 0, ""},
                                  {463, "d", 0, ""}}));
    // Two backslashes from the failed run, then the character that ended it, in input order.
    EXPECT_EQ(echoed, "\\\\\x7f");
    // A NUL character ends the run too, and is echoed.
    const std::string nul(1, '\0');
    // The first backslash fails because of the NUL, but the second is followed by b and a blank,
    // so it starts an escaped identifier.
    EXPECT_EQ(lex("\\a" + nul + "\\b x", &echoed),
              (std::vector<Token>{{463, "a", 0, ""}, {464, "\\b ", 0, ""}, {475, "x", 0, ""}}));
    EXPECT_EQ(echoed, "\\" + nul);
}

TEST_F(VerilogLexerTest, NulBytesStayInsideStringsAttributesAndMarkers) {
    // The string is built from a count and a character because a "\0" literal would end at its
    // first byte and give an empty string.
    const std::string nul(1, '\0');
    // In the string and the file name the NUL is kept as an ordinary character, and inside the
    // attribute it is dropped with the rest. A lexer that took it for the end of the input would
    // lose the final d.
    EXPECT_EQ(lex("\"a" + nul + "b\" (* c" + nul + " *) /*t" + nul + ".v,3*/d"),
              (std::vector<Token>{{465, "a" + nul + "b", 0, ""}, {463, "d", 3, "t" + nul + ".v"}}));
}

TEST_F(VerilogLexerTest, StringsKeepTheirContentsWithoutQuotes) {
    // The quotes are not part of the text, so an empty string still gives a token, with an empty
    // text.
    EXPECT_EQ(lex("\"hello world\";"), (std::vector<Token>{{465, "hello world", 0, ""}, {260, "", 0, ""}}));
    EXPECT_EQ(lex("\"\""), (std::vector<Token>{{465, "", 0, ""}}));
    // An escaped quote does not end the string; it stays with its backslash.
    EXPECT_EQ(lex("\"a\\\"b\" c"), (std::vector<Token>{{465, "a\\\"b", 0, ""}, {463, "c", 0, ""}}));
    // A backslash escapes the next character, so an escaped backslash cannot escape the quote.
    EXPECT_EQ(lex("\"C:\\\\\" c"), (std::vector<Token>{{465, "C:\\\\", 0, ""}, {463, "c", 0, ""}}));
    // Escapes are not translated: the backslash and the n stay two characters in the text.
    EXPECT_EQ(lex("\"%d\\n\""), (std::vector<Token>{{465, "%d\\n", 0, ""}}));
    // A line break becomes a blank, and the marker of the next line is part of the contents.
    EXPECT_EQ(lex("/*t.v,1*/\"ab\n/*t.v,2*/cd\" e"),
              (std::vector<Token>{{465, "ab /*t.v,2*/cd", 1, "t.v"}, {463, "e", 1, "t.v"}}));
    // The end of the input ends an open string.
    EXPECT_EQ(lex("\"open"), (std::vector<Token>{{465, "open", 0, ""}}));
    // A backslash with nothing after it to escape is kept as the last character of the text.
    EXPECT_EQ(lex("\"open\\"), (std::vector<Token>{{465, "open\\", 0, ""}}));
}

TEST_F(VerilogLexerTest, LineMarkersSetLineAndFileOnly) {
    EXPECT_EQ(lex("/*top.v,1*/module m;\n"
                  "/*top.v,2*/  wire w\n"
                  "/*inc.vh,7*/;\n"
                  "/*a,b.v,12*/endmodule\n"
                  "/*we*ird.v,3*/x"),
              (std::vector<Token>{{257, "", 1, "top.v"},
                                  {463, "m", 1, "top.v"},
                                  {260, "", 1, "top.v"},
                                  {264, "", 2, "top.v"},
                                  {463, "w", 2, "top.v"},
                                  {260, "", 7, "inc.vh"},
                                  {258, "", 12, "a,b.v"},
                                  {475, "x", 3, "we*ird.v"}}));
    // Nothing but a marker moves the position: line feeds, comments and blank lines do not.
    EXPECT_EQ(lex("/*t.v,5*/a\n\n// note\n\nb"),
              (std::vector<Token>{{463, "a", 5, "t.v"}, {474, "b", 5, "t.v"}}));
    // A marker cut off by the end of the input ends quietly.
    EXPECT_EQ(lex("a /*t.v,9"), (std::vector<Token>{{463, "a", 0, ""}}));
}

TEST_F(VerilogLexerTest, AttributeInstancesAreDropped) {
    // Nothing of an attribute reaches the parser, not even a token for its brackets, so the case
    // statement looks as if it had none.
    EXPECT_EQ(codes("(* full_case, parallel_case *) case"), std::vector<int>{310});
    // A '*' inside does not end the attribute; it takes "*)" together. "**)" therefore ends the
    // first one at its second star, and "(**)" is a complete, empty attribute.
    EXPECT_EQ(codes("(* a = 2 * 3 **) (**) ;"), std::vector<int>{260});
    // @(*) is an event control, not an attribute.
    EXPECT_EQ(codes("always @(*) a"), (std::vector<int>{354, 319, 445, 435, 446, 463}));
    // White space may stand on either side of the star. "(* )" opens like an attribute, so what
    // follows the star decides: blanks and a ')' make it the three tokens 445, 435 and 446.
    EXPECT_EQ(codes("always @( * ) a"), (std::vector<int>{354, 319, 445, 435, 446, 463}));
    EXPECT_EQ(codes("always @(\t*) a"), (std::vector<int>{354, 319, 445, 435, 446, 463}));
    EXPECT_EQ(codes("always @(* ) a"), (std::vector<int>{354, 319, 445, 435, 446, 463}));
    // An attribute over several lines reads their markers as its own characters.
    EXPECT_EQ(lex("/*t.v,1*/(* a\n/*t.v,2*/ b *) c\n/*t.v,3*/d"),
              (std::vector<Token>{{463, "c", 1, "t.v"}, {463, "d", 3, "t.v"}}));
    // The end of the input ends an open attribute.
    EXPECT_EQ(codes("a (* open"), std::vector<int>{463});
}

TEST_F(VerilogLexerTest, CharactersThatStartNoTokenAreEchoedAndDropped) {
    std::string echoed;
    // White space is dropped without an echo. The apostrophe has no base letter after it and the
    // backslash has a blank after it, so neither starts a token, and the two bytes of the accented
    // letter are echoed one by one.
    EXPECT_EQ(lex("a\r\n\tb ' \\ \x01\x7f\xc3\xa9 c", &echoed),
              (std::vector<Token>{{463, "a", 0, ""}, {474, "b", 0, ""}, {463, "c", 0, ""}}));
    EXPECT_EQ(echoed, "\r'\\\x01\x7f\xc3\xa9");
}

TEST_F(VerilogLexerTest, TextsOfAnyLength) {
    // The lengths differ and are far beyond usual names, so a fixed buffer for the identifier,
    // string, file name or number would cut one of them short. The escaped name is 5002 characters
    // long with its backslash and blank.
    const std::string name(5000, 'q');
    const std::string contents(20000, 's');
    const std::string file = std::string(3000, 'f') + ".v";
    const std::string digits(1000, '7');
    EXPECT_EQ(lex("/*" + file + ",2*/" + name + " \\" + name + " \"" + contents + "\" 'h" + digits),
              (std::vector<Token>{{463, name, 2, file},
                                  {464, "\\" + name + " ", 2, file},
                                  {465, contents, 2, file},
                                  {470, "'h" + digits, 2, file}}));
}

TEST_F(VerilogLexerTest, TokenTextIsTheLastTokenAsWritten) {
    // Markers are not part of any token's text. The input has a real number after an operand and
    // one after '=', so the sign is a token of its own in "x-1.5" but part of the text in "-2.5".
    write("/*t.v,1*/a <= 8'hFF ;\n/*t.v,2*/\"s t\" x-1.5 = -2.5");
    verilog_lexer lx;
    ASSERT_TRUE(lx.zzlexinit(path.c_str()));
    for (const char* text : {"a", "<=", "8'hFF", ";", "s t", "x", "-", "1.5", "=", "-2.5"}) {
        EXPECT_NE(lx.yylex(), 0);
        EXPECT_EQ(lx.token_text(), text);
        EXPECT_EQ(lx.token_text(), text) << "asked twice";
    }
    EXPECT_EQ(lx.yylex(), 0);
    // At the end of the input the text is cleared and does not repeat "-2.5".
    EXPECT_EQ(lx.token_text(), "");
}

// A token read ahead leaves the last one's texts and position as they were, markers in
// between included, and comes out next with its own.
TEST_F(VerilogLexerTest, PeekKeepsTheLastTokenUntilThePeekedOneIsRead) {
    write("/*t.v,1*/x1 8'hF\n/*u.v,2*/\"s\" ( y");
    verilog_lexer lx;
    ASSERT_TRUE(lx.zzlexinit(path.c_str()));
    ASSERT_EQ(lx.yylex(), VL_IDENTIFIER);
    // Peeking twice returns the same token, so the second call must not read on, and the
    // identifier buffer still belongs to x1.
    EXPECT_EQ(lx.peek(), VL_HEX_NUMBER);
    EXPECT_EQ(lx.peek(), VL_HEX_NUMBER) << "asked twice";
    EXPECT_EQ(lx.identifier_text(), "x1");
    EXPECT_EQ(lx.token_text(), "x1");
    ASSERT_EQ(lx.yylex(), VL_HEX_NUMBER);
    EXPECT_EQ(lx.number_text(), "8'hF");
    // To find the string the lexer has to pass the marker of u.v, yet line and file stay those of
    // the number until the string itself is read.
    EXPECT_EQ(lx.peek(), VL_STRING);
    EXPECT_EQ(lx.token_text(), "8'hF");
    EXPECT_EQ(lx.current_line(), 1);
    EXPECT_EQ(lx.current_file_name(), "t.v");
    ASSERT_EQ(lx.yylex(), VL_STRING);
    EXPECT_EQ(lx.string_text(), "s");
    EXPECT_EQ(lx.current_line(), 2);
    EXPECT_EQ(lx.current_file_name(), "u.v");
    // Read without a peek before it, to show that both ways of fetching tokens can be mixed
    // without losing one.
    EXPECT_EQ(lx.yylex(), VL_LPAREN);
    EXPECT_EQ(lx.peek(), VL_IDENTIFIER);
    EXPECT_EQ(lx.yylex(), VL_IDENTIFIER);
    EXPECT_EQ(lx.identifier_text(), "y");
    // Peeking at the end gives 0 and leaves the last token in place; the end can then be read and
    // peeked at again.
    EXPECT_EQ(lx.peek(), 0);
    EXPECT_EQ(lx.identifier_text(), "y");
    EXPECT_EQ(lx.yylex(), 0);
    EXPECT_EQ(lx.peek(), 0);
}

// The input is read in blocks; markers and tokens that straddle two blocks come out whole.
TEST_F(VerilogLexerTest, LongInputKeepsEveryPosition) {
    std::string text;
    int lines = 0;
    // The limit is 2,621,440 bytes. The lines vary in length as their numbers grow, so block
    // borders fall at different places within a line.
    while (text.size() < (5u << 20) / 2) {
        ++lines;
        text += "/*a_rather_long_file_name_" + std::to_string(lines % 3) + ".v," + std::to_string(lines) +
                "*/ident_" + std::to_string(lines) + " ;\n";
    }
    write(text);
    verilog_lexer lx;
    ASSERT_TRUE(lx.zzlexinit(path.c_str()));
    // Mismatches are counted rather than expected one by one, so a lexer that loses its place
    // gives one failure and not one per line.
    int wrong = 0;
    for (int line = 1; line <= lines; ++line) {
        const std::string file = "a_rather_long_file_name_" + std::to_string(line % 3) + ".v";
        // The call to yylex() must stay first: || evaluates from left to right, and the text, line
        // and file belong to the token just read.
        wrong += lx.yylex() != VL_IDENTIFIER || lx.identifier_text() != "ident_" + std::to_string(line) ||
                 lx.current_line() != line || lx.current_file_name() != file;
        wrong += lx.yylex() != VL_SEMICOLON;
    }
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(lx.yylex(), 0);
}

TEST_F(VerilogLexerTest, InputOpensAndCloses) {
    verilog_lexer lx;
    EXPECT_EQ(lx.yylex(), 0) << "no input yet";
    // A file that cannot be opened makes zzlexinit return false, and the lexer then behaves as if
    // it had no input, with its three text buffers empty.
    EXPECT_FALSE(lx.zzlexinit((path + ".missing").c_str()));
    EXPECT_EQ(lx.yylex(), 0);
    EXPECT_TRUE(lx.identifier_text().empty() && lx.number_text().empty() && lx.string_text().empty());

    write("/*t.v,3*/a 12");
    ASSERT_TRUE(lx.zzlexinit(path.c_str()));
    EXPECT_EQ(lx.yylex(), VL_IDENTIFIER);
    // Released while "12" is still unread, so the 0 that follows comes from the release and not
    // from the end of the file.
    lx.release();
    EXPECT_EQ(lx.yylex(), 0) << "a released input gives no more tokens";
    lx.release();  // twice is harmless

    // The same lexer reads a second file from its start.
    write("/*u.v,8*/b");
    // Opening again after a release starts afresh: neither the unread number nor the position in
    // t.v carries over to the new file.
    ASSERT_TRUE(lx.zzlexinit(path.c_str()));
    EXPECT_EQ(lx.yylex(), VL_LETTER_B);
    EXPECT_EQ(lx.current_line(), 8);
    EXPECT_EQ(lx.current_file_name(), "u.v");
    EXPECT_EQ(lx.yylex(), 0);
}

}  // namespace
