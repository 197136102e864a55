// Literals: integer value texts in two-valued and four-valued places, widths, case labels and
// the digit routines; string, real and min:typ:max values.
#include "driver/ErrorLogger.h"
#include "gen/literals.h"
#include "gen_fixture.h"

namespace {

using gen_test::Design;

// The literal that a local parameter holds.
struct Literal {
    // The text goes through the real lexer and parser, as the value of a local parameter.
    explicit Literal(const std::string& text) : d("module m; localparam P = " + text + "; endmodule") {}
    // Null when the text holds no number, as for a string. A leading minus belongs to the number:
    // -5 is read through this node as -5.
    VIR_Number* number() const { return elab_test::first<VIR_Number>(d.root()); }
    // The whole expression of the parameter, which also serves texts that are no numbers.
    VIR_Expression* value() const { return elab_test::first<VIR_ParameterDeclaration>(d.root())->get_exp(); }
    // generate_cpp in a mode; a target width, when given, is the caller's hint in mode 666.
    std::string text(int mode, const char* target = nullptr) const {
        std::string out;
        // An empty list means that the target width is unknown; otherwise its entry is the width
        // as decimal text.
        VR_StringList hint;
        if (target) hint.push_back(target);
        EXPECT_EQ(value()->generate_cpp(out, mode, 1, hint), 0);
        return out;
    }
    // The nodes handed out above lie in this design's tree, so the Literal must outlive their use.
    Design d;
};

struct ValueCase {
    const char* literal;
    const char* two_valued;  // VR_RVALUE_GEN
    const char* four_valued; // VR_RVALUE_4V_GEN without a target width
    const char* one_bit;     // VR_RVALUE_4V_GEN into a one-bit target
    const char* vector;      // VR_RVALUE_4V_GEN into an 8-bit target
};

class Values : public ::testing::TestWithParam<ValueCase> {};

// One literal is written in four places, since the right C++ text depends on where the value goes
// as well as on the literal.
TEST_P(Values, FitTheirTarget) {
    const ValueCase& c = GetParam();
    Literal l(c.literal);
    // Stops the case here if the parser made no number of the text, before any text is compared.
    ASSERT_NE(l.number(), nullptr) << c.literal;
    // x and z bits count as 0 here: 8'b1x becomes 00000010, which is 2.
    EXPECT_EQ(l.text(VR_RVALUE_GEN), c.two_valued);
    // Without a target width a plain decimal or a one-bit literal is taken for a single bit, so 12
    // gives its lowest bit, 0. Other based literals stay numbers, and those with x or z become bit
    // strings.
    EXPECT_EQ(l.text(VR_RVALUE_4V_GEN), c.four_valued);
    // Bit 0 alone counts here: 4'b1010 gives 0 and 8'hFF gives 1.
    EXPECT_EQ(l.text(VR_RVALUE_4V_GEN, "1"), c.one_bit);
    // The value is not widened to the target: 1'bx stays the one-character string "x".
    EXPECT_EQ(l.text(VR_RVALUE_4V_GEN, "8"), c.vector);
    // Other modes of the body read the value as mode 6 does.
    EXPECT_EQ(l.text(VR_STATEMENT_GEN), c.two_valued);
}

// The width is applied before the value is read. 4'sb1010 fills its width, so its top bit is a
// sign and it is -6. 2'b1101 is cut to 01. Octal and hexadecimal keep C++ prefixes, so 8'o17 is
// 0017, which is 15. Above 32 bits the suffix ULL is needed, and above 64 bits no C++ integer
// literal fits, hence the string. Whether bits are quoted depends on the digits as written: 2'bx01
// loses its x to the cut but is still written as "01".
INSTANTIATE_TEST_SUITE_P(
    Literals, Values,
    ::testing::Values(
        // decimal: digits as written; a one-bit target takes the lowest bit as sc_logic
        ValueCase{"12", "12", "(sc_logic)0", "(sc_logic)0", "12"},
        ValueCase{"1", "1", "(sc_logic)1", "(sc_logic)1", "1"},
        ValueCase{"-5", "-5", "(sc_logic)1", "(sc_logic)1", "-5"},
        ValueCase{"8'd255", "255", "(sc_logic)1", "(sc_logic)1", "255"},
        ValueCase{"5000000000", "5000000000ULL", "(sc_logic)0", "(sc_logic)0", "5000000000ULL"},
        // based: aligned bits as a number
        ValueCase{"4'b1010", "10", "10", "(sc_logic)0", "10"},
        ValueCase{"4'sb1010", "-6", "-6", "(sc_logic)0", "-6"},
        ValueCase{"-4'sb1010", "6", "6", "(sc_logic)0", "6"},
        // a shorter signed literal is padded with 0s, as Verilog pads it
        ValueCase{"8'sb1010", "10", "10", "(sc_logic)0", "10"},
        ValueCase{"8'shF", "0x0f", "0x0f", "(sc_logic)1", "0x0f"},
        ValueCase{"1'b1", "1", "(sc_logic)1", "(sc_logic)1", "1"},
        ValueCase{"2'b1101", "1", "1", "(sc_logic)1", "1"},
        ValueCase{"'b101", "5", "5", "(sc_logic)1", "5"},
        ValueCase{"8'o17", "0017", "0017", "(sc_logic)1", "0017"},
        ValueCase{"6'o77", "077", "077", "(sc_logic)1", "077"},
        ValueCase{"8'hFF", "0xff", "0xff", "(sc_logic)1", "0xff"},
        ValueCase{"'hFF", "0x000000ff", "0x000000ff", "(sc_logic)1", "0x000000ff"},
        ValueCase{"12'hABC", "0xabc", "0xabc", "(sc_logic)0", "0xabc"},
        ValueCase{"8'shF0", "-0x10", "-0x10", "(sc_logic)0", "-0x10"},
        ValueCase{"-8'shF0", "0x10", "0x10", "(sc_logic)0", "0x10"},
        // wider than 32 bits: every bit kept
        ValueCase{"36'b100000000000000000000000000000000000", "34359738368ULL", "34359738368ULL", "(sc_logic)0",
                  "34359738368ULL"},
        ValueCase{"64'hFFFFFFFFFFFFFFFF", "0xffffffffffffffffULL", "0xffffffffffffffffULL", "(sc_logic)1",
                  "0xffffffffffffffffULL"},
        ValueCase{"72'h1F", "lumo_biguint<72>(\"0x000000000000000001f\")", "lumo_biguint<72>(\"0x000000000000000001f\")",
                  "(sc_logic)1", "lumo_biguint<72>(\"0x000000000000000001f\")"},
        // x and z: 0 bits in two-valued places, bits for sc_logic and sc_lv targets
        ValueCase{"1'bx", "0", "(sc_logic)'x'", "(sc_logic)'x'", "\"x\""},
        ValueCase{"8'bz", "0", "\"zzzzzzzz\"", "(sc_logic)'z'", "\"zzzzzzzz\""},
        ValueCase{"8'b1x", "2", "\"0000001x\"", "(sc_logic)'x'", "\"0000001x\""},
        ValueCase{"8'h1z", "0x10", "\"0001zzzz\"", "(sc_logic)'z'", "\"0001zzzz\""},
        ValueCase{"6'o7x", "070", "\"111xxx\"", "(sc_logic)'x'", "\"111xxx\""},
        ValueCase{"4'b1??0", "8", "\"1zz0\"", "(sc_logic)'0'", "\"1zz0\""},
        ValueCase{"2'bx01", "1", "\"01\"", "(sc_logic)'1'", "\"01\""},
        ValueCase{"4'b?1", "1", "\"zzz1\"", "(sc_logic)'1'", "\"zzz1\""},
        // a bit string that starts "0x" would read as hexadecimal
        ValueCase{"4'b0x01", "1", "\"00x01\"", "(sc_logic)'1'", "\"00x01\""}));

// The lexer takes no x or z after 'd; a literal that holds one anyway is all x or z bits,
// never a name.
TEST(Numbers, DecimalXOrZDigitsAreAllXOrZ) {
    for (auto c : {std::pair<const char*, const char*>{"x", "\"xxxxxxxx\""}, {"Z", "\"zzzzzzzz\""}}) {
        // This node belongs to no design, so the release at the end of the loop must give it back.
        auto* n = VIR_Number::get();
        n->set_base(VR_DECIMAL_BASE);
        n->set_size("8");
        n->set_digits(c.first);
        std::string two, four;
        n->generate_cpp(two, VR_RVALUE_GEN, 0, NULLStrList);
        n->generate_cpp(four, VR_RVALUE_4V_GEN, 0, NULLStrList);
        // All eight bits are unknown and read as 0. In the four-valued text the single digit is
        // repeated to the size, and a capital Z comes out in lower case.
        EXPECT_EQ(two, "0");
        EXPECT_EQ(four, c.second);
        VIRBase::release(n);
    }
}

TEST(Numbers, ScanWidthAndHeaderModes) {
    Literal l("8'h1x");
    VIR_Number* n = l.number();
    // The text in place shows that the width mode replaces what it is given and does not append.
    std::string out = "earlier";
    n->generate_h(out, VR_WIDTH_GEN, 0, NULLStrList);
    EXPECT_EQ(out, "8");
    EXPECT_FALSE(n->has_x);
    // The scan reports through flags on the node and not through the text. They are checked before
    // and after it, as the width mode must leave them unset.
    n->generate_h(out, VR_XZ_SCAN_GEN, 0, NULLStrList);
    EXPECT_TRUE(n->has_x);
    EXPECT_FALSE(n->has_z);
    out.clear();
    // These modes only collect facts about names or declare copies, so a literal must add no text
    // in them.
    for (int mode : {VR_ANALYSIS_GEN, VR_SENSITIVITY_GEN, VR_XZ_SCAN_GEN}) n->generate_h(out, mode, 0, NULLStrList);
    n->generate_cpp(out, VR_LOCAL_DECL_GEN, 0, NULLStrList);
    EXPECT_EQ(out, "");
    n->generate_h(out, VR_RVALUE_GEN, 0, NULLStrList);
    EXPECT_EQ(out, "0x10");
    Literal unsized("5");
    // A number without a size is 32 bits wide, and this width again replaces the earlier text.
    unsized.number()->generate_h(out, VR_WIDTH_GEN, 0, NULLStrList);
    EXPECT_EQ(out, "32");
}

// The mask has a 1 for each defined bit and the value has a 0 at each undefined one, so a subject
// masked and then compared with the value ignores x, z and ? bits.
struct CaseLabel {
    const char* literal;
    const char* value;
    const char* mask;
};

class CaseLabels : public ::testing::TestWithParam<CaseLabel> {};

TEST_P(CaseLabels, CompareTheirDefinedBits) {
    const CaseLabel& c = GetParam();
    Literal l(c.literal);
    EXPECT_EQ(l.text(VR_CASE_VALUE_GEN), c.value);
    EXPECT_EQ(l.text(VR_CASE_MASK_GEN), c.mask);
}

INSTANTIATE_TEST_SUITE_P(Labels, CaseLabels,
                         ::testing::Values(CaseLabel{"4'b1??0", "8", "9"}, CaseLabel{"4'b1?0?", "8", "10"},
                                           CaseLabel{"2'bx1", "1", "1"}, CaseLabel{"2'b1?", "2", "2"},
                                           // the whole width counts, whatever the base
                                           CaseLabel{"4'b1", "1", "15"}, CaseLabel{"8'h1?", "16", "240"},
                                           CaseLabel{"8'o1z", "8", "248"}, CaseLabel{"4'd5", "5", "15"}));

TEST(DigitRoutines, AlignComplementAndGroup) {
    // A leading x or z is repeated to the left whatever the sign flag says. A leading 1 is
    // repeated only with the flag set; otherwise zeros are added. Digits beyond the width are cut
    // from the left, and a width of 0 leaves nothing.
    EXPECT_EQ(align_binary_digit("1x", false, "8"), "0000001x");
    EXPECT_EQ(align_binary_digit("x1", false, "4"), "xxx1");
    EXPECT_EQ(align_binary_digit("z1", true, "4"), "zzz1");
    EXPECT_EQ(align_binary_digit("1010", true, "8"), "11111010");
    EXPECT_EQ(align_binary_digit("1010", false, "8"), "00001010");
    EXPECT_EQ(align_binary_digit("1101", false, "2"), "01");
    EXPECT_EQ(align_binary_digit("1", false, "0"), "");
    // Inverting 11111010 gives 00000101, and adding 1 gives 00000110. For 0000 the carry runs out
    // of the top and is dropped, so the length stays the same.
    EXPECT_EQ(twos_complement("11111010"), "00000110");
    EXPECT_EQ(twos_complement("0000"), "0000");
    // The leading 1 has the weight 2 to the 35th and is lost, as the result holds the low 32 bits.
    EXPECT_EQ(bin2decimal("1" + std::string(32, '0') + "101"), 5u);
    // Groups of three are taken from the right, 00 000 111, and the leading 0 that marks C++ octal
    // is added to 007.
    EXPECT_EQ(bin2oct("00000111"), "0007");
    EXPECT_EQ(bin2hex("11111111"), "0xff");
    EXPECT_EQ(bin2hex("1"), "0x1");
    EXPECT_EQ(make_lower("AbZ?x"), "abz?x");
}

TEST(Numbers, LiteralValuesCountBits) {
    long long v = 0;
    // In -4'sb1111 the bits already mean -1, and the minus turns this into 1. The 40-bit case
    // needs more than 32 bits and checks that underscores are skipped.
    for (auto c : {std::pair<const char*, long long>{"8'h10", 16}, {"-5", -5}, {"4'sb1111", -1}, {"-4'sb1111", 1},
                   {"40'hFF_0000_0000", 0xFF00000000LL}}) {
        Literal l(c.first);
        EXPECT_TRUE(gen::literal_value(*l.number(), v)) << c.first;
        EXPECT_EQ(v, c.second) << c.first;
    }
    Literal xz("4'b1x00");
    // A number with an x has no integer value, which the result tells and not v.
    EXPECT_FALSE(gen::literal_value(*xz.number(), v));
}

// ---- Strings, reals and min:typ:max ------------------------------------------------------------

TEST(OtherValues, StringsAndRealsAreWrittenAsTheyStandInBodyText) {
    // The Verilog text is "a\"b"; its escaped quote means the same in C++, so it is passed on
    // unchanged.
    Literal s("\"a\\\"b\"");
    EXPECT_EQ(s.text(VR_RVALUE_GEN), "\"a\\\"b\"");
    EXPECT_EQ(s.text(VR_LOCAL_DECL_GEN), "");
    Literal empty("\"\"");
    EXPECT_EQ(empty.text(VR_STATEMENT_GEN), "\"\"");
    Literal r("2.5e-3");
    EXPECT_EQ(r.text(VR_RVALUE_GEN), "2.5e-3");
    EXPECT_EQ(r.text(VR_LOCAL_DECL_GEN), "");
    for (const Literal* l : {&s, &r}) {
        // Unlike a number, a string or a real leaves the text alone even in the width mode.
        std::string out = "kept";
        l->value()->generate_h(out, VR_WIDTH_GEN, 0, NULLStrList);
        l->value()->generate_h(out, VR_RVALUE_GEN, 0, NULLStrList);
        EXPECT_EQ(out, "kept");
    }
}

TEST(OtherValues, MinTypMaxTakesTheTypicalValueWithAWarning) {
    Literal l("(1:2:3)");
    // This check can leave the test, so it stands before the global error stream is changed.
    ASSERT_EQ(l.value()->get_kind(), VR_MINTYPMAX_KIND);
    ErrorLogger logger;
    ErrorLogger* saved = errStream;
    // The global stream points at a local logger from here until it is put back below. The checks
    // wait until then, so nothing leaves the test with the pointer still set.
    errStream = &logger;
    ::testing::internal::CaptureStdout();
    const std::string body = l.text(VR_RVALUE_GEN);
    const std::string nothing = l.text(VR_LOCAL_DECL_GEN);
    std::string header, width, analysis;
    l.value()->generate_h(header, VR_SENSITIVITY_GEN, 1, NULLStrList);
    l.value()->generate_h(width, VR_WIDTH_GEN, 1, NULLStrList);
    l.value()->generate_h(analysis, VR_ANALYSIS_GEN, 1, NULLStrList);
    const std::string log = ::testing::internal::GetCapturedStdout();
    errStream = saved;
    EXPECT_EQ(body, "2");
    EXPECT_EQ(nothing, "");
    // A min:typ:max value in a sensitivity list has no C++ form and leaves an error for the C++
    // compiler instead.
    EXPECT_EQ(header, "#error VIR_MinTypMax not converted!\n");
    EXPECT_EQ(width, "32");
    EXPECT_EQ(analysis, "");
    // Five calls were made, but only the one that wrote the value warns.
    EXPECT_EQ(logger.warning_count, 1);
    EXPECT_NE(log.find("Warning 100 "), std::string::npos) << log;
    EXPECT_NE(log.find("Typical value selected...\n"), std::string::npos) << log;
}

}  // namespace
