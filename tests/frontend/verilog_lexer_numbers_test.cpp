/*
 * Checks the two functions that split the text of a Verilog number into its parts, without running
 * the lexer. Each test walks a table of literals, compares the plain fields itself and leaves the
 * optional texts and their lengths to one shared helper. Malformed input follows each table.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "frontend/verilog_numbers.h"

namespace {

using Text = std::optional<std::string>;

// An unset text and an empty one are different results, although both go with a length of 0.
// `where` is the literal, so a failure inside a loop names its case.
void expect_texts(const tag_Number_Parts_struct& p, const Text& digits, const Text& size, const Text& fraction,
                  const Text& exp, const std::string& where) {
    EXPECT_EQ(p.digits, digits) << where;
    EXPECT_EQ(p.size, size) << where;
    EXPECT_EQ(p.fraction_digits, fraction) << where;
    EXPECT_EQ(p.exp_digits, exp) << where;
    EXPECT_EQ(p.digits_length, digits ? int(digits->size()) : 0) << where;
    EXPECT_EQ(p.size_length, size ? int(size->size()) : 0) << where;
    EXPECT_EQ(p.fraction_length, fraction ? int(fraction->size()) : 0) << where;
    EXPECT_EQ(p.exp_length, exp ? int(exp->size()) : 0) << where;
}

TEST(NumberSplitters, RealNumbers) {
    // "1e5" has no point, yet its fraction is an empty text, while the missing exponent of "2.5"
    // is unset and its sign still reads plus.
    const struct {
        const char* text;
        int sign, exp_sign;
        Text digits, fraction, exp;
    } cases[] = {
        {"1e5", kNumberPlus, kNumberPlus, "1", "", "5"},
        {"2.5", kNumberPlus, kNumberPlus, "2", "5", std::nullopt},
        {"-0.5E-2", kNumberMinus, kNumberMinus, "0", "5", "2"},
        {"+12.25e+10", kNumberPlus, kNumberPlus, "12", "25", "10"},
        {"3.0e7", kNumberPlus, kNumberPlus, "3", "0", "7"},
    };
    for (const auto& c : cases) {
        const tag_Number_Parts_struct p = real_number_displitter(c.text);
        EXPECT_EQ(p.error, 0) << c.text;
        EXPECT_EQ(p.sign, c.sign) << c.text;
        EXPECT_EQ(p.exp_sign, c.exp_sign) << c.text;
        EXPECT_EQ(p.base, kNumberDecimalBase) << c.text;
        EXPECT_FALSE(p.is_signed) << c.text;
        expect_texts(p, c.digits, std::nullopt, c.fraction, c.exp, c.text);
    }
    const tag_Number_Parts_struct bad = real_number_displitter(".5");
    EXPECT_EQ(bad.error, 1);
    expect_texts(bad, std::nullopt, std::nullopt, std::nullopt, std::nullopt, ".5");
}

TEST(NumberSplitters, BasedNumbers) {
    // Underscores and the white space after the base letter are gone from the digits: "8'sh1_F"
    // gives size 8 and digits "1F". Letter case survives.
    const struct {
        const char* text;
        bool is_signed;
        int base;
        Text size;
        std::string digits;
    } cases[] = {
        {"'hff", false, kNumberHexBase, std::nullopt, "ff"},
        {"8'sh1_F", true, kNumberHexBase, "8", "1F"},
        {"4'b 0101", false, kNumberBinaryBase, "4", "0101"},
        {"'B\t1x_z?", false, kNumberBinaryBase, std::nullopt, "1xz?"},
        {"12'So7_7", true, kNumberOctalBase, "12", "77"},
        {"32'D1_000", false, kNumberDecimalBase, "32", "1000"},
        {"8'shF_F", true, kNumberHexBase, "8", "FF"},
    };
    for (const auto& c : cases) {
        const tag_Number_Parts_struct p = logical_number_displitter(c.text);
        EXPECT_EQ(p.error, 0) << c.text;
        EXPECT_EQ(p.sign, kNumberPlus) << c.text;
        EXPECT_EQ(p.is_signed, c.is_signed) << c.text;
        EXPECT_EQ(p.base, c.base) << c.text;
        expect_texts(p, c.digits, c.size, std::nullopt, std::nullopt, c.text);
    }
    // Error 1 stands for text without an apostrophe, error 2 for an apostrophe that no known base
    // letter follows.
    EXPECT_EQ(logical_number_displitter("hff").error, 1);
    EXPECT_EQ(logical_number_displitter("").error, 1);
    const tag_Number_Parts_struct bad_base = logical_number_displitter("4'q1");
    EXPECT_EQ(bad_base.error, 2);
    EXPECT_FALSE(bad_base.digits.has_value());
    EXPECT_EQ(logical_number_displitter("4'").error, 2);
}

}  // namespace
