/*
 * Parses small modules whose only item is `parameter P = <text>;` and checks the expression tree
 * built for P. Most tests list source texts beside their expected renderings and hand them to
 * expect_trees, which parses each row, finds the expression through value_of and compares strings.
 * What a rendering does not show, such as operator codes, the parts of a real, line numbers and
 * reference counts, is read from the nodes themselves.
 */
#include <gtest/gtest.h>

#include <string>

#include "frame_parse.h"

namespace {

using frame_test::Parsed;
using frame_test::render;

// The value of P in `parameter P = <text>;`.
const VIR_Expression* value_of(const Parsed& p) {
    VIR* item = p.item(0);
    // Exactly one declaration is required, so `parameter P = 1, Q = 2` would give null here. The
    // kind test is also what permits the unchecked cast below.
    if (!item || item->get_kind() != VR_LIST_KIND || item->list_size() != 1) return nullptr;
    auto* params = static_cast<VIR_List<VIR_Declaration>*>(item);
    auto* param = vir_cast<VIR_ParameterDeclaration>((*params)[0]);
    return param ? param->get_exp() : nullptr;
}

// One row: text is placed directly before a ';', so it must be a complete expression, and tree
// must match the output of render character for character.
struct Case {
    const char* text;
    const char* tree;
};

void expect_trees(const Case* cases, size_t n) {
    // EXPECT rather than ASSERT lets the remaining rows run after a mismatch. Each row has its own
    // Parsed, so errors counted for one text do not reach the next.
    for (size_t i = 0; i < n; ++i) {
        Parsed p(std::string("module m; parameter P = ") + cases[i].text + "; endmodule");
        EXPECT_EQ(p.errors, 0) << cases[i].text << "\n" << p.log;
        EXPECT_EQ(render(value_of(p)), cases[i].tree) << cases[i].text;
    }
}

TEST(FrameExpressions, PrecedenceAndGrouping) {
    // The rendering puts parentheses around every operator node, which makes the grouping visible;
    // parentheses in the source leave no node. `**` does not bind tighter than `*`: `a * b ** c`
    // becomes ((a * b) ** c). Binary operators of one level group to the left, the conditional to
    // the right. `~^` and `^~` are one operator, rendered as `^~`.
    const Case cases[] = {
        {"a + b * c", "(a + (b * c))"},
        {"a - b - c", "((a - b) - c)"},
        {"a * b ** c", "((a * b) ** c)"},
        {"a ** b ** c", "((a ** b) ** c)"},
        {"a / b % c", "((a / b) % c)"},
        {"a << b + c", "(a << (b + c))"},
        {"a >> b >>> c <<< d", "(((a >> b) >>> c) <<< d)"},
        {"a < b << c", "(a < (b << c))"},
        {"a >= b > c <= d", "(((a >= b) > c) <= d)"},
        {"a == b < c", "(a == (b < c))"},
        {"a != b === c !== d", "(((a != b) === c) !== d)"},
        {"a & b == c", "(a & (b == c))"},
        {"a ^ b & c", "(a ^ (b & c))"},
        {"a ^~ b ~^ c", "((a ^~ b) ^~ c)"},
        {"a | b ^ c", "(a | (b ^ c))"},
        {"a & b | c ^ d", "((a & b) | (c ^ d))"},
        {"a && b | c", "(a && (b | c))"},
        {"a || b && c", "(a || (b && c))"},
        {"a || b || c", "((a || b) || c)"},
        {"a ? b : c", "(a ? b : c)"},
        {"a || b ? c : d", "((a || b) ? c : d)"},
        {"a ? b : c ? d : e", "(a ? b : (c ? d : e))"},
        {"a ? b : c || d", "(a ? b : (c || d))"},
        {"(a + b) * c", "((a + b) * c)"},
        {"(a ? b : c) || d", "((a ? b : c) || d)"},
        {"!a == b", "((!a) == b)"},
    };
    expect_trees(cases, std::size(cases));
}

TEST(FrameExpressions, OperatorCodes) {
    Parsed p("module m; parameter P = a <= b; endmodule");
    auto* b = vir_cast<VIR_BinaryExpression>(const_cast<VIR_Expression*>(value_of(p)));
    ASSERT_NE(b, nullptr);
    // In an expression `<=` carries this code, so a search for less-or-equal comparisons has to
    // test for it.
    EXPECT_EQ(b->get_binary_operator(), VR_SCHEDULE_BINARY);
    // A sign before a name or a parenthesised operation stays a unary node, unlike a sign before a
    // whole number.
    const Case cases[] = {
        {"~&v", "(~&v)"}, {"~|v", "(~|v)"}, {"!v", "(!v)"},   {"~v", "(~v)"},
        {"&v", "(&v)"},   {"|v", "(|v)"},   {"^v", "(^v)"},   {"^~v", "(^~v)"},
        {"~^v", "(^~v)"}, {"-x", "(-x)"},   {"+x", "(+x)"},   {"-(a + b)", "(-(a + b))"},
    };
    expect_trees(cases, std::size(cases));
}

TEST(FrameExpressions, SignsOfLiterals) {
    // A sign before a whole number is folded into the number: `-(-5)` has no unary node left and
    // gives +5, while in `a - 5` the minus stays the operator. A real takes the minus only when it
    // touches the digits and no operand precedes it, so `- 1.5` is a unary node and `a-1.5` a
    // subtraction. The renderer prints a plain 1 without a plus sign.
    const Case cases[] = {
        {"5", "+5"},
        {"-5", "-5"},
        {"+5", "+5"},
        {"- -5", "+5"},
        {"-(-5)", "+5"},
        {"+(-5)", "-5"},
        {"-8'd5", "-8'd5"},
        {"-(-8'd5)", "+8'd5"},
        {"-1", "-1"},
        {"1", "1"},
        {"a - 5", "(a - +5)"},
        {"- 1.5", "(-real:1.5)"},
        {"-1.5", "real:-1.5"},
        {"a-1.5", "(a - real:1.5)"},
        {"1_000", "+1000"},
    };
    expect_trees(cases, std::size(cases));
    Parsed p("module m; parameter P = -1.5; endmodule");
    auto* r = vir_cast<VIR_RealNumber>(const_cast<VIR_Expression*>(value_of(p)));
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->get_sign(), VR_MINUS_UB);
}

TEST(FrameExpressions, NumbersKeepTheirParts) {
    // Width, base and signedness survive as written, and a missing width stays missing.
    // Underscores and the blank after the base are dropped: `8'shF_F` gives FF.
    const Case cases[] = {
        {"8'shF_F", "+8'shFF"}, {"'b 1010", "+'b1010"}, {"'hff", "+'hff"}, {"12'o7_7", "+12'o77"},
        {"4'd9", "+4'd9"},
    };
    expect_trees(cases, std::size(cases));
    Parsed p("module m; parameter P = 2.5e-3; endmodule");
    auto* r = vir_cast<VIR_RealNumber>(const_cast<VIR_Expression*>(value_of(p)));
    ASSERT_NE(r, nullptr);
    // The text is split at the point and the exponent: 2.5e-3 gives "2", "5" and "3", with the
    // exponent's minus kept apart from its digits.
    EXPECT_STREQ(r->get_digits(), "2");
    EXPECT_STREQ(r->get_decision(), "5");
    EXPECT_STREQ(r->get_exps(), "3");
    EXPECT_EQ(r->get_expsign(), VR_MINUS_UB);
    EXPECT_STREQ(r->get_rawValue(), "2.5e-3");
}

TEST(FrameExpressions, ReferencesAndSelects) {
    // The escaped names end in a blank because white space ends such a name; without it the ';'
    // that follows would become part of it. The backslash is rendered only where the name needs
    // it.
    const Case cases[] = {
        {"m[3]", "m[+3]"},
        {"a[i][j]", "a[i][j]"},
        {"v[7:0]", "v[+7:0]"},
        {"v[i+:4]", "v[i+:+4]"},
        {"v[i-:4]", "v[i-:+4]"},
        {"a[i][j][7:0]", "a[i][j][+7:0]"},
        {"top.u1.sig", "top.u1.sig"},
        {"a[1].b", "a[1].b"},
        {"\\bus+index ", "\\bus+index"},
        {"\\cpu3 ", "cpu3"},
        {"x + r + b", "((x + r) + b)"},
        {"\"hi there\"", "\"hi there\""},
        {"(1:2:3)", "(1:+2:+3)"},
        {"(a)", "a"},
        {"f(a, b)", "f(a,b)"},
        {"$time", "$time"},
        {"$signed(x)", "$signed(x)"},
        {"$realtime + $fn(1)", "($realtime + $fn(1))"},
    };
    expect_trees(cases, std::size(cases));

    Parsed p("module m; parameter P = m[i][j]; endmodule");
    auto* x = vir_cast<VIR_IdIndexed>(const_cast<VIR_Expression*>(value_of(p)));
    ASSERT_NE(x, nullptr);
    ASSERT_EQ(x->get_indexes()->size(), 2u);
    // The last index stands twice, with a reference for each.
    EXPECT_EQ(x->get_indx(), (*x->get_indexes())[1]);
    EXPECT_EQ(x->get_indx()->get_reference_count(), 2);
}

TEST(FrameExpressions, Concatenations) {
    // A replication with a constant count is unrolled while parsing, and its copies are spliced
    // into the surrounding list: `{2{a}, 2{b, c}}` has 2 + 4 = 6 elements. A count of 0 leaves an
    // empty concatenation.
    const Case cases[] = {
        {"{a, b}", "{a,b}"},
        {"{4{a}}", "{a,a,a,a}"},
        {"{3{a, b}}", "{a,b,a,b,a,b}"},
        {"{n{a}}", "{n{a}}"},
        {"{0{a}}", "{}"},
        {"{2{a}, b}", "{a,a,b}"},
        {"{2{a}, 2{b, c}}", "{a,a,b,c,b,c}"},
        {"{'h3{a}}", "{a,a,a}"},
        // Counts that are no plain number, or too large, stay replicators.
        {"{2'bx1{a}}", "{+2'bx1{a}}"},
        {"{65537{a}}", "{+65537{a}}"},
        // A replicated item among others stands as one element.
        {"{n{a}, b}", "{{n{a}},b}"},
        {"{2{a}, n{b}}", "{a,a,{n{b}}}"},
    };
    expect_trees(cases, std::size(cases));

    Parsed stamped("module m; parameter P = {a, b}; endmodule");
    EXPECT_EQ(value_of(stamped)->get_line_number(), 1);
    Parsed unrolled("module m;\nparameter P = {2{a}};\nendmodule");
    EXPECT_EQ(value_of(unrolled)->get_line_number(), 0);
    // Every appearance of an unrolled element holds a reference of its own.
    auto* c = vir_cast<VIR_Concatenation>(const_cast<VIR_Expression*>(value_of(unrolled)));
    ASSERT_NE(c, nullptr);
    ASSERT_EQ(c->get_exps()->size(), 2u);
    // Both slots point to the same node, so changing one element in place would change the other
    // too.
    EXPECT_EQ((*c->get_exps())[0], (*c->get_exps())[1]);
    EXPECT_EQ((*c->get_exps())[0]->get_reference_count(), 2);
}

TEST(FrameExpressions, ListsOfAnyLengthKeepTheirOrder) {
    // Right-recursive lists: a long one needs a deep stack and must stay linear.
    const int n = 300000;
    std::string text = "module m; parameter P = {";
    for (int i = 0; i < n; ++i) text += (i ? ",x" : "x") + std::to_string(i);
    text += "}; endmodule";
    Parsed p(text);
    EXPECT_EQ(p.errors, 0);
    auto* c = vir_cast<VIR_Concatenation>(const_cast<VIR_Expression*>(value_of(p)));
    ASSERT_NE(c, nullptr);
    ASSERT_EQ(c->get_exps()->size(), static_cast<size_t>(n));
    // Each name carries its index, so a reversed list would show at once: element 0 would be
    // x299999.
    for (int i : {0, 1, n / 2, n - 1}) EXPECT_EQ(render((*c->get_exps())[i]), "x" + std::to_string(i));

    // An inner list is complete before its outer list is; the elements of the two must not mix.
    const Case cases[] = {
        {"f(a, g(b, c), d)", "f(a,g(b,c),d)"},
        {"{a, {b, c}, f(d, e)}", "{a,{b,c},f(d,e)}"},
    };
    expect_trees(cases, std::size(cases));
}

}  // namespace
