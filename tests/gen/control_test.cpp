// Control flow: the masks of casex and casez labels, the form a case takes, disable jumps and
// the branches of a fork that waits.
#include "gen_fixture.h"

namespace {

using gen_test::body_of;
using gen_test::Design;
using gen_test::header_of;

bool has(const std::string& text, const std::string& piece) { return text.find(piece) != std::string::npos; }

// The definitions of module m around the items: in the header for a class template.
std::string body(const std::string& items) {
    Design d("module m(input [3:0] sel, input clk);\nreg [3:0] y;\n" + items + "\nendmodule");
    std::string h = header_of(d, "m");
    return h + body_of(d, "m");
}

TEST(CaseForms, MasksOfLabelsWithDontCareDigits) {
    const struct {
        const char* label;
        const char* test;
    } cases[] = {
        {"4'b1?0?", "(value & 10) == 8"},
        {"2'bx1", "(value & 13) == 1"},      // x extends over the label's bits, zeros above it
        {"4'b1?", "(value & 14) == 2"},      // the zeros above the written digits are compared
        {"8'h?c", "(value & 15) == 12"},     // a hex digit is four bits
        {"6'o7?", "(value & 56) == 56"},     // an octal digit three
        {"5", "value == 5"},                 // no don't-care digit: every bit is compared
    };
    for (const auto& c : cases) {
        std::string b = body(std::string("always @(sel) casex (sel) ") + c.label + ": y = 1; endcase");
        EXPECT_TRUE(has(b, std::string("if( ") + c.test + " ) \n")) << c.label << "\n" << b;
    }
}

// casez masks z and ? only: its x digits, and any x or z of a case label, must be x or z, which
// the two-valued value never is.
TEST(CaseForms, DigitsThatMustBeXOrZNeverMatch) {
    const struct {
        const char* kind;
        const char* label;
        const char* test;
    } cases[] = {
        {"casez", "4'b1z0?", "(value & 10) == 8"}, {"casez", "2'bx1", "false"},
        {"casez", "4'h?", "(value & 0) == 0"},     {"case", "4'b1z00", "false"},
        {"case", "4'bx", "false"},
    };
    for (const auto& c : cases) {
        std::string b = body(std::string("always @(sel) ") + c.kind + " (sel) " + c.label + ": y = 1; 4'd5: y = 2; endcase");
        EXPECT_TRUE(has(b, std::string("if( ") + c.test + " ) \n")) << c.kind << " " << c.label << "\n" << b;
    }
}

TEST(CaseForms, DefaultIsTestedLastInTheMaskedForm) {
    std::string b = body("always @(sel) casex (sel) default: y = 0; 4'b1xxx: y = 1; endcase");
    const std::size_t label = b.find("if( (value & 8) == 8 )"), fallback = b.find("// default");
    ASSERT_NE(label, std::string::npos) << b;
    EXPECT_LT(label, fallback) << b;
}

TEST(CaseForms, SwitchOnlyForDistinctIntegerLabels) {
    EXPECT_TRUE(has(body("always @(sel) case (sel) 0, 1: y = 1; 2: y = 2; default: y = 3; endcase"), "switch( "));
    // Equal labels, and labels that are not literals, keep the first match: an if chain.
    for (const char* items : {"always @(sel) case (sel) 1: y = 1; 1: y = 2; endcase",
                              "parameter P = 1;\nalways @(sel) case (sel) P: y = 1; 1: y = 2; endcase",
                              "always @(sel) case (1'b1) sel[0]: y = 1; sel[1]: y = 2; default: y = 3; endcase"}) {
        std::string b = body(items);
        EXPECT_FALSE(has(b, "switch")) << items << b;
        EXPECT_TRUE(has(b, "if( value == ")) << items << b;
        EXPECT_TRUE(has(b, "else if( value == ")) << items << b;
    }
}

// Selector and labels compare at the width of the widest of them, the selector taken once.
TEST(CaseForms, CompareAtTheWidestWidth) {
    const struct {
        const char* items;
        const char* text;
    } cases[] = {
        // A negative label on an unsigned selector is its 32-bit pattern.
        {"always @(sel) case (sel) -1: y = 1; 2: y = 2; endcase", "\t\tcase 0xffffffffULL : \n"},
        // Beyond 64 bits the value and the masks are big integers.
        {"reg [71:0] w;\nalways @(sel) casez (w) 72'hab_????????_????????: y = 1; endcase",
         "\t\tsc_biguint<72> value = w;\n\n\t\tif( (value & lumo_biguint<72>(\"0x0ff0000000000000000\")) == "
         "lumo_biguint<72>(\"0x0ab0000000000000000\") ) \n"},
        // A parameter holding don't-care digits masks as a literal does.
        {"localparam [3:0] OP = 4'b01??;\nalways @(sel) casez (sel) OP: y = 1; endcase", "if( (value & 12) == 4 ) \n"},
        // The if chain evaluates the selector once.
        {"parameter P = 1;\nalways @(sel) case (sel + 4'd1) P: y = 1; endcase",
         "\t\tsc_uint<32> value = sel.read() + 1;\n\t\tif( value == sc_uint<32>(P) ) \n"},
    };
    for (const auto& c : cases) {
        std::string b = body(c.items);
        EXPECT_TRUE(has(b, c.text)) << c.items << "\n" << b;
    }
}

TEST(Disable, JumpsOnlyToABlockAroundItInTheSameFunction) {
    std::string b = body("initial begin : outer\nfork : f\nbegin : b1 #1 disable b1; end\nbegin #2 disable f; end\n"
                         "begin #3 disable outer; end\njoin\nend\ninitial begin : other #1; end\n"
                         "initial begin : here disable here; disable other; end");
    EXPECT_TRUE(has(b, "\t\t\t\t\t\tgoto b1;\n")) << b;
    EXPECT_TRUE(has(b, "\n#error disable f: only a named block around this statement in its process can be disabled\n"))
        << b;
    EXPECT_TRUE(has(b, "\n#error disable outer: ")) << b;
    EXPECT_TRUE(has(b, "\t\tgoto here;\n")) << b;
    EXPECT_TRUE(has(b, "\n#error disable other: ")) << b;
}

TEST(Fork, BranchesThatWaitRunAsProcessesJoinedAtTheEnd) {
    std::string b = body("initial fork #2 y = 1; #1 y = 2; join\ninitial fork y = 3; y = 4; join");
    EXPECT_TRUE(has(b, "\tSC_FORK\n\t\tsc_spawn([&]() {\n\t\t\twait(2,SC_NS);\n")) << b;
    EXPECT_TRUE(has(b, "\t\t}),\n\t\tsc_spawn([&]() {\n\t\t\twait(1,SC_NS);\n")) << b;
    EXPECT_TRUE(has(b, "\t\t})\n\tSC_JOIN\n")) << b;
    // Without waits the branches run in one time step either way: in order.
    EXPECT_EQ(b.find("SC_FORK"), b.rfind("SC_FORK")) << b;
}

TEST(Loops, RepeatCountIsTakenOnceIntoASignedCounter) {
    std::string b = body("initial repeat (sel) #1 y = 1;");
    EXPECT_TRUE(has(b, "\tfor(long lumo_i_3=sel.read(); lumo_i_3>0; lumo_i_3--)\n\t{\n")) << b;
}

}  // namespace
