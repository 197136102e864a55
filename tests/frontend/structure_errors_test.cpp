// Syntax errors of the structural rules: gate and module instances, generate constructs,
// primitives and specify blocks. Each one-line fixture logs exactly the lines given.
#include <gtest/gtest.h>

#include <string>

#include "frame_parse.h"

namespace {

using frame_test::Parsed;

struct Fixture {
    const char* text;
    const char* log;  // every logged line, in order
};

#define E(code, msg) "Error " #code " t.v 1: " msg "\n"
#define UDP_SEQ "primitive p(q, a, b); output q; reg q; input a, b; "

void expect_logs(const Fixture* fixtures, size_t n) {
    for (size_t i = 0; i < n; ++i) {
        Parsed p(fixtures[i].text);
        EXPECT_EQ(p.log, fixtures[i].log) << fixtures[i].text;
        EXPECT_NE(p.stderr_text.find("syntax error\n"), std::string::npos) << fixtures[i].text;
    }
}

TEST(StructureSyntaxErrors, GatesAndModuleInstances) {
    const Fixture fixtures[] = {
        {"module m; and g1(a, b, c) g2(d, e, f); endmodule",
         E(2576, "Syntax error occured on gate instance list, comma is missing.")},
        {"module m; pullup (strong0 strong1) (w); endmodule",
         E(2577, "Syntax error occured on gate instance, comma is missing.")},
        {"module m; pulldown (strong0 strong1) (w); endmodule",
         E(2577, "Syntax error occured on gate instance, comma is missing.")},
        {"module m; n = ; endmodule", E(2511, "Syntax error occured on parameter value assignment.")},
        {"module m; n u1(a) u2(b); endmodule",
         E(2580, "Syntax error occured on module instantiation, comma is missing.")},
        {"module m; n u1 a); endmodule",
         E(2581, "Syntax error occured on module instantiation, '(' is missing.")},
        {"module m; n u1(.a(x) .b(y)); endmodule",
         E(2582, "Syntax error occured on named port connection specification , comma is missing.")},
        // A broken expression is no empty connection, even when a comma follows it.
        {"module m; n u1(x, a+, b); endmodule", E(2627, "Syntax error occured on module instantiation port map.")},
        {"module m; pullup (w) (strong1); endmodule", E(2550, "'(' expected in gate instance.")},
    };
    expect_logs(fixtures, std::size(fixtures));
}

TEST(StructureSyntaxErrors, GenerateConstructs) {
    const Fixture fixtures[] = {
        {"module m; generate ) endgenerate endmodule", E(2580, "Syntax error occured on generate instantiation.")},
        {"module m; generate if endgenerate endmodule", E(2591, "Syntax error occured on conditional statement.")},
        {"module m; generate for endgenerate endmodule", E(2609, "Syntax error occured on loop statement.")},
        {"module m; generate begin ) end endgenerate endmodule",
         E(2609, "Syntax error occured on block of statement.")},
        {"module m; generate case ) endgenerate endmodule", E(2601, "Syntax error occured on case statement.")},
        {"module m; generate case (x) 1 ) endcase endgenerate endmodule",
         E(2604, "Syntax error occured on case item. ':' is missing.")
             E(2601, "Syntax error occured on case statement.")},
    };
    expect_logs(fixtures, std::size(fixtures));
}

TEST(StructureSyntaxErrors, Primitives) {
    const Fixture fixtures[] = {
        {"primitive 5 p(q, a); output q; input a; table 0 : 0; endtable endprimitive",
         E(2733, "Syntax error occured on UDP declaration.")},
        {"primitive p(q, a b); output q; input a, b; table 0 0 : 0; endtable endprimitive",
         E(2583, "Syntax error occured on identifier list, comma is missing.")},
        {"primitive p(q, a); output q; input a; 0 : 0; endtable endprimitive",
         E(2584, "Syntax error occured on combinational body specification, possible miss of 'table'.")},
        {"primitive p(q, a); output q; reg q; table r : 0 : 1; endprimitive",
         E(2514, "Syntax error occured on input edge specification.")},
        {UDP_SEQ "table (01) 0 : ? : 2; endtable endprimitive",
         E(2515, "Syntax error occured on next state specification.")},
        {UDP_SEQ "table 01) 0 : ? : 1; endtable endprimitive",
         E(2585, "Syntax error occured on edge indicator specification, '(' is missing.")},
        {UDP_SEQ "table 0 0 - 1 : 1; endtable endprimitive",
         E(2630, "Syntax error occured on sequential entry specification, ':' is missing.")},
        {"module m; p #2 u1(o, a, b) u2(o, a, b); endmodule",
         E(2586, "Syntax error occured on UDP instance list, comma is missing.")},
        {"module m; p #2 u1(o a, b); endmodule", E(2587, "Syntax error occured on UDP instantiation, comma is missing.")},
        {"primitive p(q, a); output q; reg q; ] endprimitive",
         E(2533, "'initial' expected at the beginning of UDP initial statement.")},
    };
    expect_logs(fixtures, std::size(fixtures));
}

TEST(StructureSyntaxErrors, SpecifyBlocks) {
    const Fixture fixtures[] = {
        {"module m; specify ) (a => b) = 1; endspecify endmodule", E(2617, "Syntax error occured on specify block.")},
        {"module m; specify specparam ];; endspecify endmodule",
         E(2517, "Syntax error occured on pulse control specification parameter.")},
        {"module m; specify specparam a = 1 b = 2; endspecify endmodule",
         E(2618, "Syntax error occured on specify parameter assignment list. comma is missing.")},
        {"module m; specify a => b) = 1; endspecify endmodule",
         E(2619, "Syntax error occured on parallel path description. '(' is missing.")},
        {"module m; specify a, c *> b) = 1; endspecify endmodule",
         E(2620, "Syntax error occured on full path description. '(' is missing.")},
        {"module m; specify (a => b) = ] 1, 2); endspecify endmodule",
         E(2621, "Syntax error occured on path delay specification. '(' is missing.")},
        {"module m; specify (a => b) = 1 2; endspecify endmodule",
         E(2622, "Syntax error occured on path delay expression list. comma is missing.")},
        {"module m; specify posedge c => q : d) = 1; endspecify endmodule",
         E(2623, "Syntax error occured on parallel edge sensitive path description. '(' is missing.")},
        {"module m; specify posedge c *> q : d) = 1; endspecify endmodule",
         E(2624, "Syntax error occured on full edge sensitive path description. '(' is missing.")},
        {"module m; specify if en) (a => b) = 1; endspecify endmodule",
         E(2625, "Syntax error occured on state dependent path declaration. '(' is missing.")},
        {"module m; specify ifnone ) (a => b) = 1; endspecify endmodule",
         E(2626, "Syntax error occured on state dependent path declaration.")},
        {"module m; specify ( ] c => q : d) = 1; endspecify endmodule",
         E(2519, "Syntax error occured on edge identifier specification.")},
        {"module m; specify $period(d, 1); endspecify endmodule",
         E(2522, "Syntax error occured on timing check event control specification.")},
        {"module m; specify $setup(d, edge [01] clk, 1); endspecify endmodule",
         E(2523, "Syntax error occured on edge description.")},
    };
    expect_logs(fixtures, std::size(fixtures));
}

// Operators where the grammar wants another one: reported, with no effect on the parse.
TEST(StructureSyntaxErrors, OperatorChecksDoNotDisturbTheParse) {
    for (const char* text : {"module m; specify (a &=> b) = 1; endspecify endmodule",
                             "module m; specify $hold(posedge clk &&& en < 1, d, 1); endspecify endmodule"}) {
        Parsed p(text);
        EXPECT_EQ(p.log, E(2518, "'+' or '-' is required.")) << text;
        EXPECT_EQ(p.stderr_text, "") << text;
        EXPECT_EQ(p.result, 0) << text;
    }
}

// Empty ordered connections, at the start or between commas, are accepted without a log line.
TEST(StructureSyntaxErrors, EmptyConnectionsAreNotLogged) {
    Parsed p("module m; n u1(a, , b); n u2(, a); endmodule");
    EXPECT_EQ(p.log, "");
    EXPECT_EQ(p.errors, 0);
    EXPECT_EQ(p.result, 0);
}

}  // namespace
