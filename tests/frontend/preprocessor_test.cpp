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
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        home_ = fs::current_path();
        dir_ = fs::temp_directory_path() /
               ("lumo_prp_" + std::to_string(getpid()) + "_" + info->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        fs::current_path(dir_);
        errStream = new ErrorLogger();
        errStream->Initialize("report.rpt");
    }
    void TearDown() override {
        ::testing::internal::CaptureStdout();
        errStream->Done();
        ::testing::internal::GetCapturedStdout();
        delete errStream;
        errStream = nullptr;
        fs::current_path(home_);
        fs::remove_all(dir_);
    }

    void write(const std::string& name, const std::string& text) {
        fs::path p = dir_ / name;
        fs::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << text;
    }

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
        int status = 0;
        prp_lexer lexer(folder, name, &status);
        prp_parser parser;
        if (status == -1) {
            r.status = -2;
        } else {
            parser.yycreate(&lexer);
            parser.initialize();
            r.status = parser.yyparse();
        }
        parser.finalize();
        r.out = lexer.output();
        r.log = ::testing::internal::GetCapturedStdout();
        return r;
    }

    Result run_text(const std::string& text) {
        write("t.v", text);
        return run("t.v");
    }

    fs::path home_, dir_;
};

struct TextCase {
    const char* what;
    const char* in;
    const char* out;
    const char* echoed;  // characters written to standard output
};

TEST_F(PreprocessorTest, PreprocessedText) {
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
        SCOPED_TRACE(c.what);
        Result r = run_text(c.in);
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.out, c.out);
        EXPECT_EQ(r.log, c.echoed);
    }
}

// NUL bytes are text like any other character, also inside comments, which they do not end.
TEST_F(PreprocessorTest, NulBytesAreTextAndStayInsideComments) {
    const std::string nul(1, '\0');
    Result r = run_text("a" + nul + "b // c" + nul + "d\ne /* f" + nul + "\ng */ h\n");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "/*t.v,1*/a" + nul + "b \n/*t.v,2*/e \n/*t.v,3*/ h\n/*t.v,4*/");
    EXPECT_EQ(r.log, "");
}

struct MacroCase {
    const char* what;
    const char* in;
    int status;
    const char* out;  // checked when the input is accepted
    const char* log;
};

TEST_F(PreprocessorTest, MacrosAndConditionals) {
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
        {"conditional inside a skipped region", "`ifdef B\n`ifdef A\nx\n`endif\n`endif\n", -1, nullptr,
         "Error 1002 t.v 4: Error in preprocessing stage.\n"},
        {"definition without a name", "`define\n", -1, nullptr, "Error 1002 t.v 2: Error in preprocessing stage.\n"},
        {"macro use as a conditional name", "`define A\n`ifdef `A\n`endif\n", -1, nullptr,
         "Error 1002 t.v 2: Error in preprocessing stage.\n"},
        {"else and endif without ifdef flip all the same", "a\n`else\nb\n`endif\nc\n", 0,
         "/*t.v,1*/a\n/*t.v,2*/\n/*t.v,3*/\n/*t.v,4*/\n/*t.v,5*/c\n/*t.v,6*/", ""},
        {"definitions in a skipped region have no effect", "`ifdef X\n`define Y 1\n`endif\n`ifdef Y\nno\n`endif\n", 0,
         "/*t.v,1*/ \n/*t.v,2*/\n/*t.v,3*/\n/*t.v,4*/ \n/*t.v,5*/\n/*t.v,6*/\n/*t.v,7*/", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Result r = run_text(c.in);
        EXPECT_EQ(r.status, c.status);
        if (c.out) {
            EXPECT_EQ(r.out, c.out);
        }
        EXPECT_EQ(r.log, c.log);
        EXPECT_TRUE(m_list.empty());
    }
}

TEST_F(PreprocessorTest, IncludesFromTheInputFolder) {
    write("src/top.v", "`include \"defs.v\"\n`include \" inner.v \"\nx = `W;\n");
    write("src/defs.v", "// defs\n`define W 8\n");
    write("src/inner.v", "y");
    Result r = run("src/top.v", "src/");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.log, "");
    EXPECT_EQ(r.out,
              "/*top.v,1*/ \n/*defs.v,1*/\n/*defs.v,2*/ \n/*defs.v,3*/\n/*top.v,2*/   \n/*inner.v,1*/y\n/*top.v,3*/"
              "x = 8;\n/*top.v,4*/");
}

TEST_F(PreprocessorTest, MarkerNamesDropTheFolder) {
    write("src/top.v", "`include \"../common/defs.v\"\n");
    write("common/defs.v", "d\n");
    Result r = run("src/top.v", "src/");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "/*top.v,1*/ \n/*defs.v,1*/d\n/*defs.v,2*/\n/*top.v,2*/");
}

TEST_F(PreprocessorTest, IncludeFailures) {
    write("inc.v", "i\n");
    write("bad.v", "`NOPE\n");
    write("sub/x.v", "");
    const MacroCase cases[] = {
        {"angle brackets", "`include <inc.v>\n", -1, nullptr,
         "Error 1003 t.v 2: Error in include file addressing.\n"},
        {"missing file", "\n`include \"none.v\"\n", -1, nullptr, "Error 1003 t.v 3: Can not open include file.\n"},
        {"name of one character", "`include x\n", -1, nullptr,
         "Error 1003 t.v 2: Error in include file addressing.\n"},
        {"lone quote", "`include \"\n", -1, nullptr, "Error 1003 t.v 2: Error in include file addressing.\n"},
        {"empty name", "`include \"\"\n", -1, nullptr, "Error 1003 t.v 2: Can not open include file.\n"},
        {"name of a folder", "`include \"sub\"\n", -1, nullptr, "Error 1003 t.v 2: Can not open include file.\n"},
        // A device is no source file: /dev/zero would never end.
        {"name of a device", "`include \"/dev/zero\"\n", -1, nullptr,
         "Error 1003 t.v 2: Can not open include file.\n"},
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
    write("t.v", "a\n`include \"t.v\"\n");
    Result r = run("t.v");
    EXPECT_EQ(r.status, -1);
    EXPECT_EQ(r.log, "Error 1003 t.v 3: Can not open include file.\n");
    EXPECT_EQ(errStream->error_count, 1);
}

TEST_F(PreprocessorTest, MissingInput) {
    EXPECT_EQ(run("none.v").status, -2);
    EXPECT_EQ(run("").status, -2);
}

// Through the driver: the .i file, and what one input leaves to the next.
TEST_F(PreprocessorTest, EachInputStartsAfresh) {
    write("a.v", "`define A 1\n`ifdef A\n`else\nskipped at the end\n");
    write("b.v", "kept\nx `A\n");
    ::testing::internal::CaptureStdout();
    EXPECT_TRUE(preprocess("a.v", ""));
    EXPECT_FALSE(preprocess("b.v", ""));
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "Error 1001 b.v 2: preprocessing error, `A define not found.\n");
    EXPECT_EQ(slurp("a.i"), "/*a.v,1*/ \n/*a.v,2*/ \n/*a.v,3*/\n/*a.v,4*/\n/*a.v,5*/");
    EXPECT_FALSE(fs::exists("b.i"));
}

}  // namespace
