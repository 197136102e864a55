// The structural snippets of the parser's tests elaborate with exactly the diagnostics their
// undeclared names call for: the names that no implicit net covers.
#include <gtest/gtest.h>

#include <regex>

#include "elab_fixture.h"

namespace {

using namespace elab_test;

// The log of undeclared names as "line:name" tokens; any other line stays whole.
std::string undeclared(const std::string& log) {
    static const std::regex line_re("Error 2001 t\\.v (\\d+): Identifier : (\\S+) reference is not found!");
    std::string out;
    std::istringstream in(log);
    for (std::string line; std::getline(in, line);) {
        std::smatch m;
        out += out.empty() ? "" : " ";
        out += std::regex_match(line, m, line_re) ? m[1].str() + ":" + m[2].str() : line;
    }
    return out;
}

struct Fixture {
    const char* text;
    const char* undeclared;
};

class StructureParserFixtures : public ::testing::TestWithParam<Fixture> {};

TEST_P(StructureParserFixtures, ElaborateWithTheExpectedDiagnostics) {
    Design d(GetParam().text);
    EXPECT_EQ(d.parse_errors, 0) << d.parse_log;
    EXPECT_EQ(undeclared(d.log), GetParam().undeclared);
}

const Fixture fixtures[] = {
    {"module m; and #5 g1(y, a, b), g2(z, c, d); endmodule", ""},
    {"module m; buf b1(o1, o2, i); buf (x); endmodule", ""},
    // Switch terminals get no implicit nets.
    {"module m; and g[3:0] (y, a, b); tran t(a, b); cmos (o, i, n, p); rtranif1 #3 (a, b, c);\n"
     "bufif0 (strong0, strong1) #(1, 2, 3) e(y, a, en); endmodule",
     "1:o 1:i 1:n 1:p 1:c"},
    {"module m; pullup (strong1) p1(w); pulldown (weak0, weak1) (w); endmodule", "1:w 1:w"},
    {"module m; and (y, a, b); n u1(a); endmodule\n`default_nettype none\n"
     "module k; and (y, a, b); n u1(a); p #1 (o, a); endmodule",
     "3:y 3:a 3:b 3:a 3:o 3:a"},
    {"module m; n #(4, 8) u1(a, b), u2(c, d); endmodule", ""},
    {"module m; n u1(.x(a), .y()); n u2(a, , b); n u3(, a); n u4(); n #(.W(8)) u5(a); endmodule", ""},
    // The forms the parser reads as primitive instances never declare nets.
    {"module m; p u1(o, a, b); p #(2) u2(o, a, b); p (o, a, b); p [3:0] (o, a, b);\n"
     "p #2 u3(o, a, b), u4(o2, c, d); p (strong0, strong1) u5(o, a); endmodule",
     "2:o2 2:c 2:d"},
    {"module m; generate if (W > 1) begin : g wire a; end\n"
     "for (i = 0; i < 4; i = i + 1) begin : blk and (y, a, b); end\n"
     "case (W) 1, 2: ; default and (y, a, b); endcase endgenerate endmodule",
     "1:W 2:i 2:i 2:i 2:i 3:W"},
    {"primitive p(q, a, b); output q; input a, b; table 0 0 : 0; 1 ? : 1; endtable endprimitive\n"
     "primitive r(output q, input a, input b); table 0 1 : x; endtable endprimitive",
     ""},
    {"primitive p(q, c, d); output q; reg q; input c, d; initial q = 1'b1;\n"
     "table (01) 0 : ? : 1; 0 (1x) : 1 : -; (??) 0 : 0 : 0; (?x) 0 : 0 : 0; (0b) 0 : 0 : 0;\n"
     "1 r : 0 : 1; endtable endprimitive\n"
     "primitive s(q, c); output q; reg q; input c; initial q = 1'bx; table r : 0 : 1; endtable endprimitive\n"
     "primitive t(q, c); output q; reg q; input c; table r : 0 : 1; endtable endprimitive",
     ""},
    // The data source of an edge-sensitive path comes before its terminals.
    {"module m; specify (a => b) = 1; (a, b *> y) = (1:2:3, 4); (a +=> b) = 1;\n"
     "(posedge clk => q : d) = 2; (clk => q : d) = 2; if (en) (a => b) = 1; ifnone (a => b) = 1;\n"
     "endspecify specify endspecify endmodule",
     "1:a 1:b 1:a 1:b 1:y 1:a 1:b 2:d 2:clk 2:q 2:d 2:clk 2:q 2:en 2:a 2:b"},
    // Specparams are declarations of their module; notifiers are never looked up.
    {"module m; specify specparam tRise = 5, tFall = 6; specparam [3:0] w = 2;\n"
     "specparam pathpulse$a$b = (2, 3);; pulsestyle_onevent out1, out2;\n"
     "$setup(d, posedge clk, 2, ntf); $setup(d, posedge clk, 2,); $width(posedge clk, 5, 1);\n"
     "$hold(posedge clk &&& en == 1'b1, d, 1); $hold(posedge clk &&& en == 1'b0, d, 1);\n"
     "$hold(posedge clk &&& ~en, d, 1); endspecify endmodule",
     "2:a 2:b 2:out1 2:out2 3:d 3:clk 3:d 3:clk 3:clk 4:clk 4:en 4:d 4:clk 4:en 4:d "
     "5:clk 5:en 5:d"},
};

INSTANTIATE_TEST_SUITE_P(Snippets, StructureParserFixtures, ::testing::ValuesIn(fixtures));

}  // namespace
