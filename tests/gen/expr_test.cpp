// Expressions: the C++ text of operators and calls, their grouping, and the casts that make C++
// compute the bits that Verilog computes at each expression's width.
#include "gen/expr_types.h"
#include "gen/gen.h"
#include "gen_fixture.h"

namespace {

using gen_test::Design;
using gen_test::header_of;
using gen_test::Options;

// A module of ports and one continuous assignment `assign y = <value>;`. Its class is written
// first, as the module does before any process, so that ports read with ".read()".
class Assigned {
public:
    // Each test supplies the ports, which must declare an output y, plus the right-hand side.
    // Extra items go before the assignment, so whatever they declare is known when the value is
    // read. The constructor generates the class first and then looks up the assignment.
    Assigned(const std::string& ports, const std::string& value, const std::string& items = "")
        : design_("module m(" + ports + ");\n" + items + "\n assign y = " + value + ";\nendmodule") {
        header_of(design_, "m");
        // When no assignment is found the pointer stays null and the text methods return an empty
        // string, so a comparison fails with a readable message instead of dereferencing null.
        assignment_ = elab_test::first<VIR_ContinuousAssignment>(design_.root());
    }
    // The value as its assignment writes it, sized by the target.
    std::string as_assigned(int mode = VR_RVALUE_GEN) const {
        // The target decides the width of the text. For "(a + b) >> 1" an 8-bit y gives sc_uint<8>
        // around the sum and a 9-bit y gives sc_uint<9>.
        std::string out;
        if (assignment_)
            gen::write_assigned_value(out, assignment_->get_exp(), gen::target_of(assignment_->get_lval()), mode, 1,
                                      NULLStrList);
        return out;
    }
    // The value as a condition or a printed argument reads it: at its own width.
    std::string alone(int mode = VR_RVALUE_GEN) const {
        // No target is passed here, so the expression itself has to settle its width. The same "a
        // + b" that stays plain in an assignment to 8 bits comes out here inside sc_uint<8>(...).
        std::string out;
        if (assignment_) assignment_->get_exp()->generate_cpp(out, mode, 1, NULLStrList);
        return out;
    }
    // Depending on the mode this answers a question about the value, such as its width as text, or
    // is called for what it records on the expression, as the z scan does.
    std::string header(int mode) const {
        std::string out;
        if (assignment_) assignment_->get_exp()->generate_h(out, mode, 1, NULLStrList);
        return out;
    }
    // The pointer comes from the tree of design_, so the Assigned object has to stay alive while a
    // test uses it. Callers cast it to the node class that their Verilog text parses to.
    VIR_Expression* value() const { return assignment_ ? assignment_->get_exp() : nullptr; }
    const Design& design() const { return design_; }

private:
    Design design_;
    VIR_ContinuousAssignment* assignment_ = nullptr;
};

// Operands and target are all 8 bits wide, so plain sums and bit operations need no sizing cast
// and the cases can look at spelling and parentheses alone.
const char* const abc8 = "input [7:0] a, input [7:0] b, input [7:0] c, output [7:0] y";

// One row of a text table: Verilog ports and value in, exact C++ out. The generated side is a
// std::string, so the comparison is by content, and spaces and parentheses count.
struct TextCase {
    const char* ports;
    const char* value;
    const char* text;
};

// ---- Binary operators: spelling and grouping -------------------------------------------------

class BinaryText : public ::testing::TestWithParam<TextCase> {};

// The printed c.value identifies the failing row, since rows carry no name of their own.
TEST_P(BinaryText, KeepsTheTreeGroupingWithOneOperatorTable) {
    const TextCase& c = GetParam();
    EXPECT_EQ(Assigned(c.ports, c.value).as_assigned(), c.text) << c.value;
}

// A left operand built with the same operator stays bare, as in "a - b - c". A nested binary on
// the right, or one with a different operator, gets parentheses even where C++ precedence would
// not need them, as in "a + (b * c)". Two-state operands turn === into ==, and ~^ becomes !
// instead of ~ when everything is one bit wide.
INSTANTIATE_TEST_SUITE_P(
    Grouping, BinaryText,
    ::testing::Values(
        TextCase{abc8, "a - b - c", "a.read() - b.read() - c.read()"},
        TextCase{abc8, "a - (b - c)", "a.read() - (b.read() - c.read())"},
        TextCase{abc8, "a + b * c", "a.read() + (b.read() * c.read())"},
        TextCase{abc8, "(a + b) * c", "(a.read() + b.read()) * c.read()"},
        TextCase{abc8, "a + (b + c)", "a.read() + (b.read() + c.read())"},
        TextCase{abc8, "a & b | c ^ a", "(a.read() & b.read()) | (c.read() ^ a.read())"},
        TextCase{abc8, "a ~^ b", "~(a.read() ^ b.read())"},
        TextCase{abc8, "a << 2", "a.read() << 2"},
        TextCase{abc8, "a <<< 2", "a.read() << 2"},
        TextCase{abc8, "a ** 2", "lumo_pow(a.read(),2)"},
        TextCase{abc8, "a / 4 + b % 3", "(a.read() / 4) + (b.read() % 3)"},
        TextCase{"input a, input b, output y", "a == b", "a.read() == b.read()"},
        TextCase{"input a, input b, output y", "a === b", "a.read() == b.read()"},
        TextCase{"input a, input b, output y", "a !== b || a <= b", "(a.read() != b.read()) || (a.read() <= b.read())"},
        TextCase{"input a, input b, output y", "a ~^ b", "!(a.read() ^ b.read())"}));

// Operand mode is what an enclosing expression asks for. It adds exactly one pair of parentheses,
// while the default mode leaves the same "a & b" bare.
TEST(BinaryText, OperandModeWrapsTheWholeOnce) {
    Assigned e(abc8, "a & b");
    EXPECT_EQ(e.alone(VR_OPERAND_GEN), "(a.read() & b.read())");
}

// The event text of a name, as a wait on it alone writes it.
std::string events_of(VIR_Expression* e) {
    // Tests build their expected event text from this function applied to the operands, so they
    // check how events are joined without fixing how a single event is spelled.
    std::string out;
    e->generate_cpp(out, VR_EVENT_GEN, 1, NULLStrList);
    return out;
}

// Literal divisors such as the 4 and 3 in the grouping table keep the plain operators. Here b can
// be 0 at run time, so the text calls lumo_div or lumo_mod.
TEST(BinaryText, ADivisorThatMayBeZeroDividesThroughTheHelper) {
    EXPECT_EQ(Assigned(abc8, "a / b").as_assigned(), "lumo_div(a.read(), b.read())");
    // The unsized 1 makes the divisor 32 bits wide, so it is cast to that width before the helper
    // reads it. With b = 0 the divisor is 0xffffffff, not a value cut to 8 bits.
    EXPECT_EQ(Assigned(abc8, "a % (b - 1)").as_assigned(), "lumo_mod(a.read(), sc_uint<32>(b.read() - 1))");
}

// A constant cannot change, so "a + 1" waits on a alone. With two variable operands the events are
// joined by " | ", left operand first.
TEST(BinaryText, EventsComeFromTheOperandsThatAreNotConstant) {
    Assigned one(abc8, "a + 1"), two(abc8, "a + b");
    auto* sum = static_cast<VIR_BinaryExpression*>(two.value());
    const std::string a = events_of(sum->get_left()), b = events_of(sum->get_right());
    EXPECT_EQ(events_of(one.value()), a);
    EXPECT_EQ(events_of(two.value()), a + " | " + b);
}

TEST(BinaryText, WidthIsTheValuesOwnAndOutputPortsAreRefused) {
    // Printing and temporaries take this width: a sum is as wide as its widest operand.
    Assigned e("input [7:0] b, output y", "4'd3 == b"), sum("input [7:0] b, output y", "4'd3 + b + 9'd0");
    // A comparison yields one bit although its operands are compared at 8 bits. The sum below has
    // operands of 4, 8 and 9 bits and therefore reports 9.
    EXPECT_EQ(e.header(VR_WIDTH_GEN), "1");
    EXPECT_EQ(sum.header(VR_WIDTH_GEN), "9");
    // The leading newline matters: a preprocessor directive must start its own line, whatever text
    // stands before it.
    EXPECT_EQ(e.header(VR_OUTPUT_BIND_GEN), "\n#error Output port can not be bound to a binary expression!");
}

// ---- Sizing: the bits that Verilog computes ---------------------------------------------------

class Sizing : public ::testing::TestWithParam<TextCase> {};

// C++ evaluates sc_uint arithmetic in 64 bits, so a carry survives until something cuts it. A cast
// is expected where a shift, comparison, reduction or logical operator would read those upper
// bits, and none where the target drops them. With a = 255 and b = 1, "(a + b) >> 1" is 0 at 8
// bits and 128 at 9.
TEST_P(Sizing, CastsWhereTheBitsAboveTheWidthAreRead) {
    const TextCase& c = GetParam();
    EXPECT_EQ(Assigned(c.ports, c.value).as_assigned(), c.text) << c.value;
}

// With b = 0 and a = 100 the 8-bit difference is 156, but uncast it would be a 64-bit wraparound
// that never equals 156. The shifted literal 0x81 becomes 0x102 and needs the mask to compare as
// 0x02. For one-bit y, 1 + 1 must give 0, whereas converting a plain 2 to bool would give true.
INSTANTIATE_TEST_SUITE_P(
    Widths, Sizing,
    ::testing::Values(
        // The carry of a + b is lost at 8 bits and kept at 9.
        TextCase{"input [7:0] a, input [7:0] b, output [7:0] y", "(a + b) >> 1", "sc_uint<8>(a.read() + b.read()) >> 1"},
        TextCase{"input [7:0] a, input [7:0] b, output [8:0] y", "(a + b) >> 1", "sc_uint<9>(a.read() + b.read()) >> 1"},
        TextCase{"input [7:0] a, input [7:0] b, output y", "(b - a) != 8'd156", "sc_uint<8>(b.read() - a.read()) != 156"},
        TextCase{"input [7:0] a, output y", "~a == 8'hed", "sc_uint<8>(~(a.read())) == 0xed"},
        TextCase{"output y", "(8'h81 << 1) !== 8'h02", "((0x81 << 1) & 0xffull) != 0x02"},
        // A one-bit target takes the low bit of a wider value.
        TextCase{"input a, input b, output y", "a + b", "sc_uint<1>(a.read() + b.read())"},
        TextCase{"input [3:0] a, output y", "a", "sc_uint<1>(a.read())"},
        // Operands of logical operators and of reductions are read at their own width.
        TextCase{"input [7:0] a, input [7:0] b, output y", "(a - b) && !(a + b)",
                 "sc_uint<8>(a.read() - b.read()) && !(sc_uint<8>(a.read() + b.read()))"},
        TextCase{"input [7:0] a, input [7:0] b, output y", "&(a + b)", "sc_uint<8>(a.read() + b.read()).and_reduce()"},
        // Plain expressions into a target of their width stay plain.
        TextCase{"input [7:0] a, input [7:0] b, output [7:0] y", "~a + b - 1", "(~(a.read()) + b.read()) - 1"}));

// Signedness decides how an operand is widened. With a = -1 and u = 1, the mixed sum reads a as
// 255 and gives 256 in 16 bits. For "a >> n" the value is widened first: a = -2 becomes 0xfffe,
// and a shift by 1 gives 0x7fff. The literal 8'sd200 is 200 - 256 = -56.
INSTANTIATE_TEST_SUITE_P(
    Signedness, Sizing,
    ::testing::Values(
        TextCase{"input signed [7:0] a, input signed [7:0] b, output signed [15:0] y", "a + b", "a.read() + b.read()"},
        // Signed only when every operand is: a signed operand of an unsigned sum is zero-extended.
        TextCase{"input signed [7:0] a, input [7:0] u, output [15:0] y", "a + u", "sc_uint<8>(a.read()) + u.read()"},
        TextCase{"input signed [7:0] a, input [7:0] u, output y", "a < u", "sc_uint<8>(a.read()) < u.read()"},
        // >> is logical also on a signed value; >>> is arithmetic on one.
        TextCase{"input signed [7:0] a, input [2:0] n, output [15:0] y", "a >> n", "sc_uint<16>(a.read()) >> n.read()"},
        TextCase{"input signed [7:0] a, input [2:0] n, output [15:0] y", "a >>> n", "a.read() >> n.read()"},
        TextCase{"input signed [7:0] a, input signed [7:0] b, output [15:0] y", "(a + b) >>> 1",
                 "sc_int<16>(a.read() + b.read()) >> 1"},
        TextCase{"input signed [7:0] a, output [15:0] y", "a + 8'sd200", "a.read() + -56"},
        TextCase{"input signed [7:0] a, input [2:0] n, output [15:0] y", "a ** n", "lumo_spow(a.read(),n.read())"},
        TextCase{"input [7:0] u, input signed [7:0] a, output [15:0] y", "$signed(u) + a", "sc_int<8>(u.read()) + a.read()"},
        TextCase{"input [7:0] u, input signed [7:0] a, output [15:0] y", "$unsigned(a) + u",
                 "sc_uint<8>(a.read()) + u.read()"}));

// No target cuts the result here. With a = 255 and b = 1 an uncast sum would be 256 and count as
// true, where Verilog sees 0.
TEST(Sizing, AnExpressionReadOnItsOwnIsExact) {
    // A condition or a printed value reads every bit: the root is cast to its own width.
    EXPECT_EQ(Assigned(abc8, "a + b").alone(), "sc_uint<8>(a.read() + b.read())");
    // A bitwise and of two 8-bit values cannot set a bit above the eighth, so the root needs no
    // cast.
    EXPECT_EQ(Assigned(abc8, "a & b").alone(), "a.read() & b.read()");
    // One-bit values are bool in C++, where ~ would promote to int and give a nonzero result for
    // both inputs. The logical ! keeps the result to one bit.
    EXPECT_EQ(Assigned("input a, input b, output y", "~(a ^ b)").alone(), "!(a.read() ^ b.read())");
}

TEST(Sizing, ConstantExpressionsStayConstant) {
    // A power of parameters sizes vectors and gives defaults: it must be a constant expression.
    Design d("module m #(parameter AW = 3, parameter D = 2**AW) (input [7:0] a, output [7:0] y);\n"
             " reg [7:0] mem [0:2**AW-1];\n assign y = a;\nendmodule");
    // Only the template line is checked. D refers to AW, which must stand before it in the list.
    // With AW = 3 the default works out to 8.
    std::string h = header_of(d, "m");
    EXPECT_NE(h.find("template<int AW = 3, int D = lumo_spow(2,AW)>"), std::string::npos) << h;
}

// ---- Unary operators and reductions ------------------------------------------------------

class UnaryText : public ::testing::TestWithParam<TextCase> {};

// Negations put their operand in parentheses, while reductions become a method call on the
// operand, which therefore has to be of a type that has such methods.
TEST_P(UnaryText, WritesTheOperatorOverItsOperand) {
    const TextCase& c = GetParam();
    EXPECT_EQ(Assigned(c.ports, c.value).as_assigned(), c.text) << c.value;
}

// The one-bit en beside an 8-bit y separates two cases: assigned to y, "~en" keeps ~ so that en =
// 1 gives 0xfe, while a one-bit target gets the ! form.
const char* const unary_ports = "input [7:0] a, input en, inout [7:0] t, output [7:0] y";

// The width in a reduction's cast changes the answer. Reducing 4'b1111 with & gives 1 over 4 bits
// but 0 over 8. In "^(a + 1)" the unsized 1 makes it 32 bits: with a = 255 the sum is 256, whose
// single set bit gives 1, while 8 bits would give 0.
INSTANTIATE_TEST_SUITE_P(
    Operators, UnaryText,
    ::testing::Values(
        TextCase{unary_ports, "~a", "~(a.read())"},
        TextCase{"input en, output y", "~en", "!(en.read())"},
        // Negating one bit into a wider target sets the bits above it, as in Verilog.
        TextCase{unary_ports, "~en", "~(en.read())"},
        TextCase{unary_ports, "!a", "!(a.read())"},
        TextCase{unary_ports, "-a", "-(a.read())"},
        TextCase{unary_ports, "&a", "a.read().and_reduce()"},
        TextCase{unary_ports, "~^a", "a.read().xnor_reduce()"},
        TextCase{unary_ports, "~&4'b1010", "sc_uint<4>(10).nand_reduce()"},
        // bool and int have no reductions: they are read as unsigned values of their width.
        TextCase{unary_ports, "|en", "sc_uint<1>(en.read()).or_reduce()"},
        TextCase{unary_ports, "^(a + 1)", "sc_uint<32>(a.read() + 1).xor_reduce()"}));

TEST(UnaryText, FourValuedOperandsKeepTheirFourValuedReductions) {
    Design d("module m(inout [7:0] t, output y);\n tri [7:0] t;\n assign y = &t;\nendmodule");
    header_of(d, "m");
    auto* reduce = elab_test::first<VIR_ContinuousAssignment>(d.root(), 3);
    ASSERT_NE(reduce, nullptr);
    std::string out;
    reduce->get_exp()->generate_cpp(out, VR_RVALUE_GEN, 1, NULLStrList);
    EXPECT_EQ(out, "sc_logic(t.read().and_reduce()).to_bool()");
    // generate_cpp appends to its output, so the text of the first mode has to be dropped before
    // the second is compared.
    out.clear();
    // The four-valued mode keeps the sc_logic, so an unknown result can still be told from 0 or 1.
    // The plain mode above ends in to_bool() because its reader wants a bool.
    reduce->get_exp()->generate_cpp(out, VR_RVALUE_4V_GEN, 1, NULLStrList);
    EXPECT_EQ(out, "sc_logic(t.read().and_reduce())");
}

// A reduction is one bit wide whatever it reads, here 8 bits, while a negation keeps its operand's
// width, here 4.
TEST(UnaryText, WidthsAndRefusals) {
    Assigned reduce(unary_ports, "&a"), negate(unary_ports, "~4'b1010");
    EXPECT_EQ(reduce.header(VR_WIDTH_GEN), "1");
    EXPECT_EQ(negate.header(VR_WIDTH_GEN), "4");
    EXPECT_EQ(negate.header(VR_OUTPUT_BIND_GEN), "\n#error Output port can not be bound to a unary expression!");
}

// ---- Conditionals ------------------------------------------------------------------------

TEST(Conditional, ValueFormConvertsBranchesOfDifferentTypes) {
    // C++ needs one common type for both branches of ?:. The ports a and b share a type and stay
    // bare, while n is narrower and forces a cast on both sides.
    const char* ports = "input s, input [7:0] a, input [7:0] b, input [3:0] n, output [7:0] y";
    EXPECT_EQ(Assigned(ports, "(s ? a : b) + 1").as_assigned(), "(s.read() ? a.read() : b.read()) + 1");
    // The unsized 0 is 32 bits wide, so both branches are cast to sc_uint<32>, the wider of the
    // two widths. Against the 4-bit n the common width is the 8 bits of a.
    EXPECT_EQ(Assigned(ports, "(s ? a : 0) >> 1").as_assigned(),
              "(s.read() ? sc_uint<32>(a.read()) : sc_uint<32>(0)) >> 1");
    EXPECT_EQ(Assigned(ports, "(s ? a : n) >> 1").as_assigned(),
              "(s.read() ? sc_uint<8>(a.read()) : sc_uint<8>(n.read())) >> 1");
}

// The if/else form, as the owner of an assignment asks for it: start text on the list.
std::string conditional_assignment(const Assigned& e, int mode, int indent, const std::string& start) {
    // The start text holds the indentation and target, as in "\ty = ", and the generator repeats
    // it in front of each branch value.
    std::string out;
    VR_StringList list;
    list.push_back(start);
    // Assigned gives out the value but not the target, so the assignment is looked up again for
    // its left side.
    auto* a = elab_test::first<VIR_ContinuousAssignment>(e.design().root());
    gen::write_assigned_value(out, e.value(), gen::target_of(a->get_lval()), mode, indent, list);
    // The generator has to take the start text off the list. An entry left behind would show that
    // the text was not consumed.
    EXPECT_TRUE(list.empty());
    return out;
}

TEST(Conditional, AssignmentFormNestsOneTabDeeperPerLevel) {
    Assigned e("input s, input r, input [7:0] a, input [7:0] b, input [7:0] d, output [7:0] y",
               "s ? (r ? a : b) : d");
    // Both the indentation argument and the tabs in the start text describe the outer level, 2
    // here, and each level of nesting adds one tab, so the innermost assignments stand at 4. The
    // inner if/else ends in ";" and a newline as a complete branch, while the outer one ends at
    // its brace and leaves the terminator to the caller.
    EXPECT_EQ(conditional_assignment(e, VR_TRINARY_ASSIGN_GEN, 2, "\t\tx = "),
              "\t\tif( s.read() )\n\t\t{\n"
              "\t\t\tif( r.read() )\n\t\t\t{\n\t\t\t\tx = a.read();\n\t\t\t}\n\t\t\telse\n\t\t\t{\n\t\t\t\tx = b.read();\n\t\t\t};\n"
              "\t\t}\n\t\telse\n\t\t{\n\t\t\tx = d.read();\n\t\t}");
    // A target of several lines (a bit copy refreshed before its bit is written): every line.
    EXPECT_EQ(conditional_assignment(e, VR_TRINARY_ASSIGN_GEN, 1, "\tq_tmp = q.read();\n\tq_tmp[1] = "),
              "\tif( s.read() )\n\t{\n"
              "\t\tif( r.read() )\n\t\t{\n\t\t\tq_tmp = q.read();\n\t\t\tq_tmp[1] = a.read();\n\t\t}\n"
              "\t\telse\n\t\t{\n\t\t\tq_tmp = q.read();\n\t\t\tq_tmp[1] = b.read();\n\t\t};\n"
              "\t}\n\telse\n\t{\n\t\tq_tmp = q.read();\n\t\tq_tmp[1] = d.read();\n\t}");
}

// The 9-bit target reaches into the branch. With a = b = 255 the sum 510 shifts to 255, but
// cutting it to 8 bits first would give 127.
TEST(Conditional, EachBranchIsSizedByTheTarget) {
    Assigned e("input s, input [7:0] a, input [7:0] b, output [8:0] y", "s ? (a + b) >> 1 : a");
    EXPECT_EQ(conditional_assignment(e, VR_TRINARY_ASSIGN_GEN, 1, "\ty = "),
              "\tif( s.read() )\n\t{\n\t\ty = sc_uint<9>(a.read() + b.read()) >> 1;\n\t}\n\telse\n\t{\n\t\ty = a.read();\n\t}");
}

// A z counts when a branch is itself a literal holding it, or is a nested conditional with such a
// branch. An x does not count, nor does a z inside another operator or in the condition.
TEST(Conditional, ScanFindsZInLiteralBranchesOnly) {
    struct Case {
        const char* value;
        bool has_z;
    };
    for (Case c : {Case{"s ? a : 8'bz", true}, Case{"s ? 8'bx : a", false}, Case{"s ? a : (s ? a : 8'hz)", true},
                   Case{"s ? a : a | 8'bz", false}, Case{"(s ? 1'bz : s) ? a : a", false}}) {
        Assigned e("input s, input [7:0] a, output [7:0] y", c.value);
        // The returned text is ignored; the scan is run because it sets has_z on the conditional,
        // which is read next.
        e.header(VR_XZ_SCAN_GEN);
        EXPECT_EQ(static_cast<VIR_TrinaryExpression*>(e.value())->has_z, c.has_z) << c.value;
    }
}

// Two-state types cannot hold z, so the mark has to land on the declaration of y. The wire w,
// which no z reaches, shows that the mark does not spread to the rest of the module.
TEST(Conditional, AZInAnAssignedValueMakesTheTargetFourValued) {
    for (const char* value : {"8'bz", "s ? a : 8'bz"}) {
        Assigned e("input s, input [7:0] a, output [7:0] y", value, "wire [7:0] w;");
        EXPECT_TRUE(elab_test::decl(e.design().root(), "y")->four_valued) << value;
        EXPECT_FALSE(elab_test::decl(e.design().root(), "w")->four_valued) << value;
    }
}

TEST(Conditional, EventsOfTheConditionAndBranchesAndRefusedOutputBinding) {
    Assigned e("input s, input [7:0] a, input [7:0] b, output [7:0] y", "s ? a : b");
    auto* c = static_cast<VIR_TrinaryExpression*>(e.value());
    // The order is condition, then the two branches, and a change of any of the three has to wake
    // the reader.
    EXPECT_EQ(events_of(c), events_of(c->get_if_exp()) + " | " + events_of(c->get_then_exp()) + " | " +
                                events_of(c->get_else_exp()));
    // The width is that of the wider branch: 6 and 8 bits give 8.
    EXPECT_EQ(Assigned("input s, input [7:0] b, output [7:0] y", "s ? 6'd1 : b").header(VR_WIDTH_GEN), "8");
    EXPECT_EQ(e.header(VR_OUTPUT_BIND_GEN), "\n#error Output port can not be bound to a trinary expression!");
}

// ---- Function calls ----------------------------------------------------------------------

class CallText : public ::testing::TestWithParam<TextCase> {};

// The extra declaration exists for $random(seed), which names a variable. The other rows carry it
// without using it.
TEST_P(CallText, WritesWhatTheCallComputes) {
    const TextCase& c = GetParam();
    EXPECT_EQ(Assigned(c.ports, c.value, "integer seed;").as_assigned(), c.text) << c.value;
}

// The 32-bit y makes extension visible: $signed(b) with b = 8 is -8 in 4 bits and must arrive as
// 0xfffffff8.
const char* const call_ports = "input [7:0] a, input [3:0] b, output [31:0] y";

// With no timescale directive the time functions get "1, SC_NS". Verilog rounds a real assigned to
// an integral target, hence lumo_round around $itor, while $rtoi uses int(), which drops the
// fraction, so 2.7 gives 2. The refusal of an unknown function has a newline on both sides because
// it stands in the middle of an expression.
INSTANTIATE_TEST_SUITE_P(
    SystemFunctions, CallText,
    ::testing::Values(TextCase{call_ports, "$random", "lumo_random()"},
                      TextCase{call_ports, "$random(seed)", "lumo_random(seed)"},
                      TextCase{call_ports, "$time", "lumo_time(1, SC_NS)"},
                      TextCase{call_ports, "$stime", "lumo_stime(1, SC_NS)"},
                      TextCase{call_ports, "$rtoi($realtime)", "int(lumo_realtime(1, SC_NS))"},
                      TextCase{call_ports, "$itor(a)", "lumo_round(double(a.read()))"},
                      TextCase{call_ports, "$unsigned(a + 1)", "sc_uint<32>(a.read() + 1)"},
                      TextCase{call_ports, "$signed(b)", "sc_uint<32>(sc_int<4>(b.read()))"},
                      TextCase{call_ports, "a + $foo(a)", "a.read() + \n#error System function $foo is not translated\n"}));

// An argument is sized like an assignment to its formal. With a = 255 and b = 1 the 9-bit x
// receives 256, while the one-bit flag receives the low bit, 0, through its cast.
TEST(CallText, UserCallsPassEachArgumentSizedByItsFormal) {
    Design d("module m(input [7:0] a, input [7:0] b, output [8:0] y);\n"
             " function [8:0] f;\n  input [8:0] x;\n  input flag;\n  f = x;\n endfunction\n"
             " assign y = f(a + b, a + b);\nendmodule");
    header_of(d, "m");
    auto* call = elab_test::first<VIR_FunctionCall>(d.root());
    ASSERT_NE(call, nullptr);
    std::string out;
    call->generate_cpp(out, VR_RVALUE_GEN, 1, NULLStrList);
    EXPECT_EQ(out, "f(a.read() + b.read(), sc_uint<1>(a.read() + b.read()))");
    // Both arguments have the same text, and their events are joined as they come, without
    // removing the repetition.
    const std::string sum = events_of((*call->get_actuals())[0]);
    EXPECT_EQ(events_of(call), sum + " | " + sum);
}

// The body of f calls f, so an analysis that followed each call without remembering visited
// functions would not end. Reaching the check is half of the test.
TEST(CallText, RecursiveFunctionsAreAnalysedOnce) {
    Design d("module m(input [7:0] a, output [7:0] y);\n"
             " function [7:0] f;\n  input [7:0] x;\n  f = x == 0 ? 0 : f(x - 1);\n endfunction\n"
             " assign y = f(a);\nendmodule");
    std::string h = header_of(d, "m");
    // The trailing 6 is the source line of the assignment, so adding or removing a line in the
    // module text changes the expected name.
    EXPECT_NE(h.find("SC_METHOD(assign_process_y_6)"), std::string::npos) << h;
}

}  // namespace
