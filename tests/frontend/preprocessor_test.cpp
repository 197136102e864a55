/*
 * Feeds small Verilog texts to the preprocessor and compares the resulting text, the status and
 * everything written to standard output, character by character. Most tests write an input file
 * and drive the lexer and parser directly, taking the text from memory; the last two call
 * preprocess() and read the .i files it leaves. In the expected texts a marker with file name and
 * line number stands before each line, and removed comments and directives keep their line breaks,
 * so later lines keep their numbers. The logger, the macro list and the state of conditionals are
 * global, so the tests also check what one input leaves behind for the next.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "driver/ErrorLogger.h"
#include "driver/driver.h"
#include "frontend/prp_lexer.h"
#include "frontend/prp_parser.h"

namespace fs = std::filesystem;

namespace {

// Every test runs in a fresh folder of its own, which is also the working directory.
class PreprocessorTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's name and the process id form the folder name, so tests running at the same
        // time in different processes do not share files.
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The old working directory is saved before it changes, because TearDown has to go back to
        // it.
        home_ = fs::current_path();
        dir_ = fs::temp_directory_path() /
               ("lumo_prp_" + std::to_string(getpid()) + "_" + info->name());
        // A folder left by an earlier run with the same process id would bring stale files along,
        // so it is removed first.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        // The tests use relative names such as t.v and a.i, and the report name below is relative
        // too, so the directory changes before any of them is used.
        fs::current_path(dir_);
        errStream = new ErrorLogger();
        errStream->Initialize("report.rpt");
    }
    void TearDown() override {
        ::testing::internal::CaptureStdout();
        // Done runs under a capture whose text is dropped, which keeps its output out of the
        // test's own.
        errStream->Done();
        ::testing::internal::GetCapturedStdout();
        delete errStream;
        errStream = nullptr;
        // Leaving the folder comes before deleting it: the next SetUp asks for the current
        // directory, which fails once that directory is gone.
        fs::current_path(home_);
        fs::remove_all(dir_);
    }

    // Parent folders are created as needed, so a name like src/top.v works without further setup.
    void write(const std::string& name, const std::string& text) {
        fs::path p = dir_ / name;
        fs::create_directories(p.parent_path());
        // Binary mode keeps CR LF and NUL bytes exactly as given. The temporary stream closes at
        // the end of this statement, so the file is complete before anything reads it.
        std::ofstream(p, std::ios::binary) << text;
    }

    // A file that cannot be opened gives an empty text, so a comparison with expected text fails
    // instead of throwing.
    static std::string slurp(const std::string& name) {
        std::ifstream in(name, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }

    struct Result {
        int status;       // yyparse's result, or -2 when the input did not open
        std::string out;  // the preprocessed text
        std::string log;  // standard output: diagnostics and echoed characters
    };

    // Preprocesses one input the way the driver does, without writing the .i file.
    Result run(const std::string& name, const std::string& folder = "") {
        Result r;
        ::testing::internal::CaptureStdout();
        // The lexer's constructor sets this to -1 when it cannot open the input.
        int status = 0;
        prp_lexer lexer(folder, name, &status);
        prp_parser parser;
        if (status == -1) {
            // A failed parse gives -1 as well, so an input that did not open gets a value of its
            // own.
            r.status = -2;
        } else {
            // The parser needs its lexer attached and its state initialized before yyparse.
            parser.yycreate(&lexer);
            parser.initialize();
            r.status = parser.yyparse();
        }
        // This runs on both paths, also when the input did not open and initialize was not called.
        // The macro and conditional checks in the tests look at the state after this point.
        parser.finalize();
        // The text is taken while the lexer still exists. After a failed parse it may be partial,
        // which is why rejected cases do not compare it.
        r.out = lexer.output();
        // The capture ends last, so messages from opening, parsing and finalizing are all in the
        // log.
        r.log = ::testing::internal::GetCapturedStdout();
        return r;
    }

    // Each call overwrites t.v, so a table of cases can share one file name and the expected
    // markers all say t.v.
    Result run_text(const std::string& text) {
        write("t.v", text);
        return run("t.v");
    }

    fs::path home_, dir_;
};

// There is no status field because every text in this table is accepted.
struct TextCase {
    const char* what;
    const char* in;
    const char* out;
    const char* echoed;  // characters written to standard output
};

TEST_F(PreprocessorTest, PreprocessedText) {
    // Several rows define A and others need X undefined, so the rows rely on each run starting
    // without the macros of the one before.
    const TextCase cases[] = {
        {"no line break", "module m;", "/*t.v,1*/module m;", ""},
        {"line comment on the last line", "a; // c", "/*t.v,1*/a; ", ""},
        {"block comment keeps its line breaks", "a /* x\ny\nz */ b\nc\n",
         "/*t.v,1*/a \n/*t.v,2*/\n/*t.v,3*/ b\n/*t.v,4*/c\n/*t.v,5*/", ""},
        {"unterminated block comment", "a /* b\nc", "/*t.v,1*/a \n/*t.v,2*/", ""},
        {"event control with star", "always @(*) x;\nalways @ (*) y;\n",
         "/*t.v,1*/always @( *) x;\n/*t.v,2*/always @ (*) y;\n/*t.v,3*/", ""},
        {"CR LF folded", "a\r\n// c\r\nb\r\n", "/*t.v,1*/a\n/*t.v,2*/\n/*t.v,3*/b\n/*t.v,4*/", ""},
        {"lone CR echoed", "a\rb\n", "/*t.v,1*/ab\n/*t.v,2*/", "\r"},
        {"backquote before a digit echoed", "x = `1;\n", "/*t.v,1*/x = 1;\n/*t.v,2*/", "`"},
        {"continued line outside a directive", "a \\\nb\n", "/*t.v,1*/a \\\n/*t.v,2*/b\n/*t.v,3*/", ""},
        {"continued definition", "`define A 1 \\\n + 2\nx `A\n",
         "/*t.v,1*/ \n/*t.v,2*/\n/*t.v,3*/x 1  + 2\n/*t.v,4*/", ""},
        {"skipped region keeps line breaks", "`ifdef X\na\nb \\\nc\n`else\nd\n`endif\n",
         "/*t.v,1*/ \n/*t.v,2*/\n/*t.v,3*/\n/*t.v,4*/\n/*t.v,5*/\n/*t.v,6*/d\n/*t.v,7*/\n/*t.v,8*/", ""},
        {"else line that starts skipping", "`define A\n`ifdef A\nx\n`else\ny\n`endif\nz\n",
         "/*t.v,1*/ \n/*t.v,2*/ \n/*t.v,3*/x\n/*t.v,4*/\n/*t.v,5*/\n/*t.v,6*/\n/*t.v,7*/z\n/*t.v,8*/", ""},
        {"pass-through words", "`timescale 1ns/1ps\n`noremove_gatenames\n`default_nettype none\n",
         "/*t.v,1*/`timescale 1ns/1ps\n/*t.v,2*/`noremove_gatenames\n/*t.v,3*/`default_nettype none\n/*t.v,4*/",
         ""},
        {"pass-through word and @ inside a definition stay in place",
         "`define A 1 `timescale 2\n`define E @(posedge c)\n`A `E\n",
         "/*t.v,1*/ `timescale\n/*t.v,2*/ @\n/*t.v,3*/1  2 (posedge c)\n/*t.v,4*/", ""},
        {"comment markers inside strings are text", "$display(\"a // b /* c\"); // gone\n",
         "/*t.v,1*/$display(\"a // b /* c\"); \n/*t.v,2*/", ""},
        {"escaped quote inside a string", "s = \"a\\\" // b\"; // c\n", "/*t.v,1*/s = \"a\\\" // b\"; \n/*t.v,2*/",
         ""},
        {"a double quote inside an escaped name starts no string", "wire \\a\"b , c; /* d */ // e\n",
         "/*t.v,1*/wire \\a\"b , c;  \n/*t.v,2*/", ""},
        {"a string ends with its line", "s = \"abc\n// c\n", "/*t.v,1*/s = \"abc\n/*t.v,2*/\n/*t.v,3*/", ""},
        {"directive on the last line without a line break", "`define A 1", "/*t.v,1*/ \n/*t.v,2*/", ""},
        {"block comment ends a directive", "`define A 1 /* x\ny */ z\n`A\n",
         "/*t.v,1*/ \n/*t.v,2*/\n/*t.v,2*/ z\n/*t.v,3*/1\n/*t.v,4*/", ""},
        {"line comment ends a directive", "`define A 7 // seven\n`A\n", "/*t.v,1*/ \n/*t.v,2*/7\n/*t.v,3*/", ""},
        {"empty file", "", "/*t.v,1*/", ""},
        {"names, text and blanks of a definition line", "`define A\tx1 (y)  z\nw `A w\n",
         "/*t.v,1*/ \n/*t.v,2*/w x1 (y)  z w\n/*t.v,3*/", ""},
    };
    for (const auto& c : cases) {
        // All rows fail at the same source lines, so the trace names the row.
        SCOPED_TRACE(c.what);
        Result r = run_text(c.in);
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.out, c.out);
        // Diagnostics go to the same stream, so an empty text here also proves that none was
        // logged.
        EXPECT_EQ(r.log, c.echoed);
    }
}

// NUL bytes are text like any other character, also inside comments, which they do not end.
TEST_F(PreprocessorTest, NulBytesAreTextAndStayInsideComments) {
    // The bytes are joined as std::string because a plain C string would end at the first NUL. For
    // the same reason this case cannot be a row of the table above.
    const std::string nul(1, '\0');
    Result r = run_text("a" + nul + "b // c" + nul + "d\ne /* f" + nul + "\ng */ h\n");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "/*t.v,1*/a" + nul + "b \n/*t.v,2*/e \n/*t.v,3*/ h\n/*t.v,4*/");
    EXPECT_EQ(r.log, "");
}

// A null out means the input is rejected, and then only the status and the log are compared.
struct MacroCase {
    const char* what;
    const char* in;
    int status;
    const char* out;  // checked when the input is accepted
    const char* log;
};

// A body is substituted when it is defined, not when it is used: with A as 1, redefining it as
// `A+1 stores 1+1. An undefined use in a body therefore fails at the definition, and the message
// names the following line, since the directive's line break has been read by then. A macro
// without text counts as defined for `ifdef; used in plain text it is an error, but inside a body
// it disappears, so "`E x `E" is trimmed to x.
TEST_F(PreprocessorTest, MacrosAndConditionals) {
    // Names are matched whole, so `AB is not A followed by B. With two records for A, one with
    // text 1 and one without, a use gives 1, and a single `undef removes both, so the later `ifdef
    // skips its text.
    const MacroCase cases[] = {
        {"redefinition keeps the second body", "`define A 1\n`define A 2\n`A\n", 0,
         "/*t.v,1*/ \n/*t.v,2*/ \n/*t.v,3*/2\n/*t.v,4*/", ""},
        {"definition without text, then with text", "`define A\n`define A 5\n`A\n", 0,
         "/*t.v,1*/ \n/*t.v,2*/ \n/*t.v,3*/5\n/*t.v,4*/", ""},
        {"two records: the use takes the body, undef removes both",
         "`define A 1\n`define A\n`ifdef A\n`A\n`endif\n`undef A\n`ifdef A\nno\n`endif\n", 0,
         "/*t.v,1*/ \n/*t.v,2*/ \n/*t.v,3*/ \n/*t.v,4*/1\n/*t.v,5*/\n/*t.v,6*/ \n/*t.v,7*/ \n/*t.v,8*/\n/*t.v,9*/"
         "\n/*t.v,10*/",
         ""},
        {"ifndef", "`ifndef A\nyes\n`else\nno\n`endif\n", 0,
         "/*t.v,1*/ \n/*t.v,2*/yes\n/*t.v,3*/\n/*t.v,4*/\n/*t.v,5*/\n/*t.v,6*/", ""},
        {"body uses the body in force before the redefinition", "`define A 1\n`define A `A+1\n`A\n", 0,
         "/*t.v,1*/ \n/*t.v,2*/ \n/*t.v,3*/1+1\n/*t.v,4*/", ""},
        {"uses in a body follow each other", "`define A x\n`define AB y\n`define C (`AB`A)\n`C\n", 0,
         "/*t.v,1*/ \n/*t.v,2*/ \n/*t.v,3*/ \n/*t.v,4*/(yx)\n/*t.v,5*/", ""},
        {"comment markers inside a string in a body", "`define S \"a // b\" // note\n$display(`S);\n", 0,
         "/*t.v,1*/ \n/*t.v,2*/$display(\"a // b\");\n/*t.v,3*/", ""},
        {"body trimmed after substitution", "`define E\n`define A \t`E x `E \n[`A]\n", 0,
         "/*t.v,1*/ \n/*t.v,2*/ \n/*t.v,3*/[x]\n/*t.v,4*/", ""},
        {"use of a macro defined without text", "`define A\nx `A\n", -1, nullptr,
         "Error 1001 t.v 2: preprocessing error, `A define not found.\n"},
        {"use of a macro defined with blanks only", "`define A   \nx `A\n", -1, nullptr,
         "Error 1001 t.v 2: preprocessing error, `A define not found.\n"},
        {"use of an undefined macro", "a\nb `NOPE c\n", -1, nullptr,
         "Error 1001 t.v 2: preprocessing error, `NOPE define not found.\n"},
        {"body with an undefined use", "`define B `C+1\n", -1, nullptr,
         "Error 1001 t.v 2: preprocessing error, define not found.\n"},
        {"a longer name is no use of the shorter", "`define A 1\n`define B `AB\n", -1, nullptr,
         "Error 1001 t.v 3: preprocessing error, define not found.\n"},
        {"a use left over after substitution", "`define A 1\n`define B `A+`Q\n", -1, nullptr,
         "Error 1001 t.v 3: preprocessing error, define not found.\n"},
        {"definition without a name", "`define\n", -1, nullptr, "Error 1002 t.v 2: Error in preprocessing stage.\n"},
        {"macro use as a conditional name", "`define A\n`ifdef `A\n`endif\n", -1, nullptr,
         "Error 1002 t.v 2: Error in preprocessing stage.\n"},
        {"macro names may start with an underscore",
         "`define _W 2\n`ifndef __SYNTH__\n`define __SYNTH__\nx `_W\n`endif\n`ifdef __SYNTH__\ny\n`endif\n", 0,
         "/*t.v,1*/ \n/*t.v,2*/ \n/*t.v,3*/ \n/*t.v,4*/x 2\n/*t.v,5*/\n/*t.v,6*/ \n/*t.v,7*/y\n/*t.v,8*/\n/*t.v,9*/", ""},
        {"an underscore macro inside a body", "`define _A 1\n`define B (`_A+1)\n`B\n", 0,
         "/*t.v,1*/ \n/*t.v,2*/ \n/*t.v,3*/(1+1)\n/*t.v,4*/", ""},
        {"definitions in a skipped region have no effect", "`ifdef X\n`define Y 1\n`endif\n`ifdef Y\nno\n`endif\n", 0,
         "/*t.v,1*/ \n/*t.v,2*/\n/*t.v,3*/\n/*t.v,4*/ \n/*t.v,5*/\n/*t.v,6*/\n/*t.v,7*/", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Result r = run_text(c.in);
        EXPECT_EQ(r.status, c.status);
        // The guard also keeps a null pointer out of the string comparison.
        if (c.out) {
            EXPECT_EQ(r.out, c.out);
        }
        EXPECT_EQ(r.log, c.log);
        // The macro list is empty after accepted and rejected inputs alike, which is what keeps
        // the rows independent of each other.
        EXPECT_TRUE(m_list.empty());
    }
}

// Conditionals nest to any depth, in skipped and in copied text alike; every line of a skipped
// region, nested directives included, leaves only its line break.
TEST_F(PreprocessorTest, ConditionalsNest) {
    const MacroCase cases[] = {
        {"ifdef inside a skipped region", "`ifdef X\n`ifdef Y\na\n`else\nb\n`endif\nc\n`endif\nd\n", 0,
         "/*t.v,1*/ \n/*t.v,2*/\n/*t.v,3*/\n/*t.v,4*/\n/*t.v,5*/\n/*t.v,6*/\n/*t.v,7*/\n/*t.v,8*/\n/*t.v,9*/d\n"
         "/*t.v,10*/",
         ""},
        {"the else of an outer conditional after a nested one",
         "`ifdef X\n`ifndef Y\na\n`endif\n`else\nb\n`endif\n", 0,
         "/*t.v,1*/ \n/*t.v,2*/\n/*t.v,3*/\n/*t.v,4*/\n/*t.v,5*/\n/*t.v,6*/b\n/*t.v,7*/\n/*t.v,8*/", ""},
        {"nested in copied text: the inner endif goes back to the outer state",
         "`define A\n`ifdef A\n`ifdef B\nno\n`else\nyes\n`endif\nalso\n`else\nno\n`endif\n", 0,
         "/*t.v,1*/ \n/*t.v,2*/ \n/*t.v,3*/ \n/*t.v,4*/\n/*t.v,5*/\n/*t.v,6*/yes\n/*t.v,7*/\n/*t.v,8*/also\n"
         "/*t.v,9*/\n/*t.v,10*/\n/*t.v,11*/\n/*t.v,12*/",
         ""},
        {"four deep", "`ifdef A\n`ifdef B\n`ifdef C\n`ifdef D\n`endif\n`endif\n`endif\n`endif\nz\n", 0,
         "/*t.v,1*/ \n/*t.v,2*/\n/*t.v,3*/\n/*t.v,4*/\n/*t.v,5*/\n/*t.v,6*/\n/*t.v,7*/\n/*t.v,8*/\n/*t.v,9*/z\n"
         "/*t.v,10*/",
         ""},
        // Errors name the directive's line, or the line of a conditional left open.
        {"endif without a conditional", "a\n`endif\nb\n", -1, nullptr, "Error 1002 t.v 2: Error in preprocessing stage.\n"},
        {"else without a conditional", "a\n`else\nb\n", -1, nullptr, "Error 1002 t.v 2: Error in preprocessing stage.\n"},
        {"a second else", "`ifdef A\n`else\n`else\n`endif\n", -1, nullptr,
         "Error 1002 t.v 3: Error in preprocessing stage.\n"},
        {"one endif too many", "`ifdef A\n`endif\n`endif\n", -1, nullptr,
         "Error 1002 t.v 3: Error in preprocessing stage.\n"},
        {"the file ends inside a conditional", "`ifdef A\n`ifdef B\n`endif\nx\n", -1, nullptr,
         "Error 1002 t.v 1: Error in preprocessing stage.\n"},
        {"the file ends inside a copied else", "`ifdef A\n`else\nx\n", -1, nullptr,
         "Error 1002 t.v 1: Error in preprocessing stage.\n"},
        {"a macro use as a nested conditional's name", "`ifdef X\n`ifdef `A\n`endif\n`endif\n", -1, nullptr,
         "Error 1002 t.v 3: Error in preprocessing stage.\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Result r = run_text(c.in);
        EXPECT_EQ(r.status, c.status);
        if (c.out) {
            EXPECT_EQ(r.out, c.out);
        }
        EXPECT_EQ(r.log, c.log);
        // The depth is back at zero even for inputs that leave a conditional open, so nothing is
        // carried into the next row.
        EXPECT_EQ(prp_condition_depth(), 0u);
        // Some rows end while text is being skipped, so this checks that copying is switched on
        // again.
        EXPECT_EQ(doProcess, 1);
    }
}

// An included file closes what it opens: its `endif cannot close a conditional of the file that
// includes it, and one it leaves open is its own error.
TEST_F(PreprocessorTest, ConditionalsDoNotCrossAnInclude) {
    // Each file is wrong only in its own right: the first closes a conditional it did not open,
    // the second leaves one open.
    write("closes.v", "`endif\n");
    write("opens.v", "`ifdef X\n");
    Result r = run_text("`define A\n`ifdef A\n`include \"closes.v\"\n`endif\n`include \"opens.v\"\nz\n");
    // Errors inside included files are logged but do not fail the including file, so the status
    // stays 0 with two errors in the log.
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.log,
              "Error 1002 closes.v 1: Error in preprocessing stage.\n"
              "Error 1002 opens.v 1: Error in preprocessing stage.\n");
    EXPECT_EQ(r.out,
              "/*t.v,1*/ \n/*t.v,2*/ \n/*t.v,3*/ \n/*closes.v,1*/\n/*closes.v,2*/\n/*t.v,4*/\n/*t.v,5*/ \n/*opens.v,1*/ \n"
              "/*opens.v,2*/\n/*t.v,6*/z\n/*t.v,7*/");
    EXPECT_EQ(prp_condition_depth(), 0u);
}

// Included names are looked up in the folder given to run, so defs.v is read from src/. The blanks
// inside the quotes of the second name are ignored.
TEST_F(PreprocessorTest, IncludesFromTheInputFolder) {
    write("src/top.v", "`include \"defs.v\"\n`include \" inner.v \"\nx = `W;\n");
    write("src/defs.v", "// defs\n`define W 8\n");
    // This file has no final line break, which shows that one is supplied before the next marker
    // of top.v.
    write("src/inner.v", "y");
    Result r = run("src/top.v", "src/");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.log, "");
    EXPECT_EQ(r.out,
              "/*top.v,1*/ \n/*defs.v,1*/\n/*defs.v,2*/ \n/*defs.v,3*/\n/*top.v,2*/   \n/*inner.v,1*/y\n/*top.v,3*/"
              "x = 8;\n/*top.v,4*/");
}

TEST_F(PreprocessorTest, MarkerNamesDropTheFolder) {
    // The path leads out of src/ and into common/, yet the marker carries just defs.v.
    write("src/top.v", "`include \"../common/defs.v\"\n");
    write("common/defs.v", "d\n");
    Result r = run("src/top.v", "src/");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "/*top.v,1*/ \n/*defs.v,1*/d\n/*defs.v,2*/\n/*top.v,2*/");
}

TEST_F(PreprocessorTest, IncludeFailures) {
    // This file exists, so the angle bracket row fails because of how the name is written and not
    // because the file is absent.
    write("inc.v", "i\n");
    write("bad.v", "`NOPE\n");
    // Writing an empty file is a short way to create the folder sub.
    write("sub/x.v", "");
    // There are two kinds of 1003 message. A name that is not enclosed in a pair of double quotes,
    // such as x or a lone quote, is an addressing error. An empty pair of quotes passes that check
    // and then fails to open, like a missing file, a folder or a device.
    const MacroCase cases[] = {
        // The messages of the include name the directive's line.
        {"angle brackets", "`include <inc.v>\n", -1, nullptr,
         "Error 1003 t.v 1: Error in include file addressing.\n"},
        {"missing file", "\n`include \"none.v\"\n", -1, nullptr, "Error 1003 t.v 2: Can not open include file.\n"},
        {"missing file, the directive on the last line", "\n`include \"none.v\"", -1, nullptr,
         "Error 1003 t.v 2: Can not open include file.\n"},
        {"name of one character", "`include x\n", -1, nullptr,
         "Error 1003 t.v 1: Error in include file addressing.\n"},
        {"lone quote", "`include \"\n", -1, nullptr, "Error 1003 t.v 1: Error in include file addressing.\n"},
        {"empty name", "`include \"\"\n", -1, nullptr, "Error 1003 t.v 1: Can not open include file.\n"},
        {"name of a folder", "`include \"sub\"\n", -1, nullptr, "Error 1003 t.v 1: Can not open include file.\n"},
        // A device is no source file: /dev/zero would never end.
        {"name of a device", "`include \"/dev/zero\"\n", -1, nullptr,
         "Error 1003 t.v 1: Can not open include file.\n"},
        {"include without a name", "`include\n", -1, nullptr, "Error 1002 t.v 2: Error in preprocessing stage.\n"},
        // An error inside the included file is logged there and ends only that file.
        {"error inside the included file", "`include \"bad.v\"\nz\n", 0,
         "/*t.v,1*/ \n/*bad.v,1*/\n/*t.v,2*/z\n/*t.v,3*/",
         "Error 1001 bad.v 1: preprocessing error, `NOPE define not found.\n"},
        {"include in a skipped region is not read", "`ifdef X\n`include \"none.v\"\n`endif\n", 0,
         "/*t.v,1*/ \n/*t.v,2*/\n/*t.v,3*/\n/*t.v,4*/", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Result r = run_text(c.in);
        EXPECT_EQ(r.status, c.status);
        if (c.out) {
            EXPECT_EQ(r.out, c.out);
        }
        EXPECT_EQ(r.log, c.log);
    }
}

TEST_F(PreprocessorTest, SelfIncludeStopsAtTheDepthBound) {
    // The file includes itself, so without a bound on the depth the run would not end.
    write("t.v", "a\n`include \"t.v\"\n");
    Result r = run("t.v");
    // Unlike an ordinary error inside an included file, reaching the bound fails the outermost
    // input too.
    EXPECT_EQ(r.status, -1);
    EXPECT_EQ(r.log, "Error 1003 t.v 2: Can not open include file.\n");
    // The failure is reported once, not again by each level on the way out.
    EXPECT_EQ(errStream->error_count, 1);
}

TEST_F(PreprocessorTest, MissingInput) {
    // The value -2 shows that the input was not opened and yyparse did not run; an empty name ends
    // the same way.
    EXPECT_EQ(run("none.v").status, -2);
    EXPECT_EQ(run("").status, -2);
}

// Through the driver: the .i file, and what one input leaves to the next. The inputs of a run
// are one compilation unit: a macro stays defined (or undefined) for the inputs after its own.
TEST_F(PreprocessorTest, MacrosReachLaterInputs) {
    // The three inputs depend on their order: the first defines A and GONE, the second removes
    // GONE and still sees A as 1, and the third fails because GONE stays removed.
    write("a.v", "`define A 1\n`define GONE 2\n`ifdef A\n`else\n`endif\n");
    write("b.v", "`undef GONE\nx `A\n`ifdef GONE\nno\n`endif\n");
    write("c.v", "y `GONE\n");
    ::testing::internal::CaptureStdout();
    EXPECT_TRUE(preprocess("a.v", ""));
    EXPECT_TRUE(preprocess("b.v", ""));
    EXPECT_FALSE(preprocess("c.v", ""));
    // One capture covers all three calls, so this also shows that the first two logged nothing.
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "Error 1001 c.v 1: preprocessing error, `GONE define not found.\n");
    EXPECT_EQ(slurp("a.i"), "/*a.v,1*/ \n/*a.v,2*/ \n/*a.v,3*/ \n/*a.v,4*/\n/*a.v,5*/\n/*a.v,6*/");
    EXPECT_EQ(slurp("b.i"), "/*b.v,1*/ \n/*b.v,2*/x 1\n/*b.v,3*/ \n/*b.v,4*/\n/*b.v,5*/\n/*b.v,6*/");
    // A rejected input leaves no .i file behind.
    EXPECT_FALSE(fs::exists("c.i"));
    // preprocess() keeps the macros between calls, so they are cleared by hand, or they would
    // still be defined for later tests in this process.
    m_list.clear();
}

// An input that ends inside a conditional fails on its own; the next one starts copying.
TEST_F(PreprocessorTest, ConditionalStateEndsWithItsInput) {
    write("a.v", "`ifdef A\n`else\nskipped at the end\n");
    write("b.v", "kept\n");
    ::testing::internal::CaptureStdout();
    EXPECT_FALSE(preprocess("a.v", ""));
    // If the open conditional were carried over, this balanced input would fail as well.
    EXPECT_TRUE(preprocess("b.v", ""));
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "Error 1002 a.v 1: Error in preprocessing stage.\n");
    EXPECT_EQ(slurp("b.i"), "/*b.v,1*/kept\n/*b.v,2*/");
    m_list.clear();
}

}  // namespace
