// Declarations: width attributes, the type table, and the member lines of ports, nets,
// registers, variables and parameters.
#include "gen/decl_types.h"
#include "gen/params.h"
#include "gen/gen.h"
#include "gen_fixture.h"

namespace {

using gen_test::Design;
using gen_test::header_of;
using gen_test::Options;

// Callers print the whole generated text on failure, since this reports only found or not found.
bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// ---- Width attributes of a declaration from its bounds ------------------------------------------

struct WidthCase {
    // Text put between "input" and the port name, so it may hold "signed" as well as a range, or
    // be empty for a scalar.
    const char* range;
    // C++ text of the width rather than a number, because it may name a parameter, as in "N + 1".
    const char* width_text;
    // The right bound with its sign turned, ready to follow an index: bound 2 gives "-2", bound -2
    // gives "+2", a parameter M gives " - M". It stays empty when there is no range.
    const char* lsb_offset;
    // In these rows wide begins at 65 bits, one more than sc_uint can hold. A symbolic width is
    // not marked wide, because its size is not yet known.
    bool wide, symbolic;
    const char* type;  // the plain form
};

class Width : public ::testing::TestWithParam<WidthCase> {};

// Declares one port with the case's range in a module that has parameters N and M, then compares
// the attributes the declaration holds after generation. The ASSERT stops the test before a
// missing port is dereferenced.
TEST_P(Width, ComesFromTheBounds) {
    const WidthCase& c = GetParam();
    Design d(std::string("module m #(parameter N = 4, parameter M = 2) (p);\n input ") + c.range + " p;\nendmodule");
    auto* port = elab_test::decl<VIR_SignalDeclaration>(d.root(), "p");
    ASSERT_NE(port, nullptr);
    std::string scratch;
    // The attributes are read only after this call; the text it writes is of no interest here.
    port->generate_h(scratch, VR_ARG_TYPE_GEN, 0, NULLStrList);
    EXPECT_EQ(port->width_text, c.width_text);
    EXPECT_EQ(port->lsb_offset, c.lsb_offset);
    EXPECT_EQ(port->wide, c.wide);
    EXPECT_EQ(port->symbolic_width, c.symbolic);
    EXPECT_EQ(gen::value_type(*port, port->get_is_signed(), gen::TypeForm::plain), c.type);
}

// Widths follow |left - right| + 1: [3:-2] gives 3 + 2 + 1 = 6, and [8'h10:4'b10] gives 16 - 2 + 1
// = 15. The order of literal bounds does not matter to the width, so [7:0] and [0:7] are both 8
// and differ only in their offset. A signed scalar is still a bool. Expected types include their
// trailing space.
INSTANTIATE_TEST_SUITE_P(
    Declarations, Width,
    ::testing::Values(WidthCase{"", "1", "", false, false, "bool"},
                      WidthCase{"[7:0]", "8", "-0", false, false, "sc_uint<8> "},
                      WidthCase{"[0:7]", "8", "-7", false, false, "sc_uint<8> "},
                      WidthCase{"[3:-2]", "6", "+2", false, false, "sc_uint<6> "},
                      WidthCase{"[63:0]", "64", "-0", false, false, "sc_uint<64> "},
                      WidthCase{"signed [64:0]", "65", "-0", true, false, "sc_bigint<65> "},
                      WidthCase{"signed", "1", "", false, false, "bool"},
                      // literal bounds count by their value, whatever their base
                      WidthCase{"[8'h10:4'b10]", "15", "-2", false, false, "sc_uint<15> "},
                      // a width that depends on parameters is chosen when the template is made
                      WidthCase{"[N:1]", "N", "-1", false, true, "lumo_uint<N> "},
                      WidthCase{"[N:0]", "N + 1", "-0", false, true, "lumo_uint<N + 1> "},
                      WidthCase{"[0:M]", "M + 1", " - M", false, true, "lumo_uint<M + 1> "},
                      // two bounds of parameters may stand in either order
                      WidthCase{"signed [N:M]", "(N >= M ? N - M : M - N) + 1", " - M", false, true,
                                "lumo_int<(N >= M ? N - M : M - N) + 1> "}));

// Bound expressions built by hand, with the texts that their generators write.
class Bounds {
public:
    // Releases the nodes collected in made_, so expressions returned by the builders are valid
    // only while this object lives.
    ~Bounds() {
        for (VIR* n : made_) VIRBase::release(n);
    }
    // Only the node's value matters to the caller's expression; the text that goes with it is
    // passed to gen::width_expression separately.
    VIR_Expression* number(const char* digits) {
        auto* n = VIR_Number::get();
        n->set_digits(digits);
        n->set_base(VR_DECIMAL_BASE);
        return keep(n);
    }
    // An identifier without a name: it stands for any operand that is not a literal, while the
    // name the result shows comes from the text argument.
    VIR_Expression* name() { return keep(VIR_IdExpression::get()); }
    // Builds "identifier op right". Both operands are copied, so no node listed in made_ is also
    // handed to a parent, and the destructor can release each listed node by itself.
    VIR_Expression* binary(VR_UnaryBinaryOpType op, VIR_Expression* right) {
        auto* b = VIR_BinaryExpression::get();
        b->set_binary_operator(op);
        b->set_left(static_cast<VIR_Expression*>(name()->get_a_copy()));
        b->set_right(static_cast<VIR_Expression*>(right->get_a_copy()));
        return keep(b);
    }

private:
    // Records the node for release and returns the same pointer with its own type, so a builder
    // can create, register and return in one step.
    template <class T>
    T* keep(T* n) {
        made_.push_back(n);
        return n;
    }
    std::vector<VIR*> made_;
};

// The arguments are the left bound with its text, then the right bound with its text; the result
// is left - right + 1. The tree shows which operator is outermost, and the text is what gets
// written, so each pair must describe the same expression.
TEST(WidthExpression, FoldsOnlyWholeTermsAndKeepsOperatorsApart) {
    Bounds b;
    // [N-1:0] and [N:1] are N bits wide.
    EXPECT_EQ(gen::width_expression(b.binary(VR_MINUS_UB, b.number("1")), "N - 1", b.number("0"), "0"), "N");
    // Here the 1 subtracted for the right bound cancels the 1 added for the width: N - 1 + 1 is N.
    EXPECT_EQ(gen::width_expression(b.name(), "N", b.number("1"), "1"), "N");
    // A shift binds weaker than + and -: (N<<1) - 0 + 1 must not read as N<<(1 + 1).
    EXPECT_EQ(gen::width_expression(b.binary(VR_SHL_BINARY, b.number("1")), "N << 1", b.number("0"), "0"),
              "(N << 1) + 1");
    // A subtracted sum keeps its parentheses; a product needs none.
    EXPECT_EQ(gen::width_expression(b.name(), "N", b.binary(VR_MINUS_UB, b.number("8")), "W - 8"),
              "N - (W - 8) + 1");
    // Multiplication binds tighter than subtraction, so N - W * 2 + 1 already reads as N - (W * 2)
    // + 1.
    EXPECT_EQ(gen::width_expression(b.name(), "N", b.binary(VR_MUL_BINARY, b.number("2")), "W * 2"),
              "N - W * 2 + 1");
    // " - 0" inside a longer number is not a term of its own.
    EXPECT_EQ(gen::width_expression(b.binary(VR_MINUS_UB, b.number("05")), "N - 05", b.name(), "M"),
              "N - 05 - M + 1");
    // After an index i this gives i - (W - 1). Without the parentheses, i - W - 1 would be two too
    // low.
    EXPECT_EQ(gen::minus_bound(b.binary(VR_MINUS_UB, b.number("1")), "W - 1"), " - (W - 1)");
    EXPECT_EQ(gen::minus_bound(b.name(), "M"), " - M");
}

// The packed range [7:0] goes into the element type, and the unpacked ones become array sizes in
// the order written, so the subscripts of a reference keep their positions.
TEST(Dimensions, WriteTheirWidthsInListOrder) {
    Design d("module m #(parameter A = 3, parameter B = 9) (); reg [7:0] mem [0:255][A:B][B:1];\nendmodule");
    std::string h = header_of(d, "m");
    // [0:255] is folded to 256 and [B:1] to B. With A = 3 and B = 9 the middle size is 9 - 3 + 1 =
    // 7; a plain A - B + 1 would give -5, which is no array size.
    EXPECT_TRUE(contains(h, "\tsc_uint<8> \tmem[256][(A >= B ? A - B : B - A) + 1][B];\n")) << h;
}

// ---- The type table -------------------------------------------------------------------------

struct TypeCase {
    // Copied to width_text as it stands, so it may be a number or a parameter name.
    const char* width;
    bool four_valued, wide, symbolic, is_signed;
    // Expected text of each form, compared exactly. Some types end in a space and others do not,
    // and that space is part of what the writers of declarations build on.
    const char *plain, *signal, *many_writers, *argument;
};

class Types : public ::testing::TestWithParam<TypeCase> {};

// Sets the attributes by hand on a bare register, so the type table is checked without parsing or
// elaboration. The checks are EXPECTs, which carry on after a mismatch, so the release at the end
// is still reached.
TEST_P(Types, FollowTheAttributes) {
    const TypeCase& c = GetParam();
    auto* r = VIR_RegisterDeclaration::get();
    r->width_text = c.width;
    r->four_valued = c.four_valued;
    r->wide = c.wide;
    r->symbolic_width = c.symbolic;
    using gen::TypeForm;
    EXPECT_EQ(gen::value_type(*r, c.is_signed, TypeForm::plain), c.plain);
    EXPECT_EQ(gen::value_type(*r, c.is_signed, TypeForm::signal), c.signal);
    // An ordinary sc_signal accepts one writing process by default, so many writers need the
    // SC_MANY_WRITERS policy. Resolved signals are made for several drivers, and their text stays
    // the same.
    EXPECT_EQ(gen::value_type(*r, c.is_signed, TypeForm::signal, gen::Writers::many), c.many_writers);
    EXPECT_EQ(gen::value_type(*r, c.is_signed, TypeForm::argument), c.argument);
    VIRBase::release(r);
}

// Four-valued types come as sc_logic for one bit and sc_lv for more. Two-valued ones go from bool
// to sc_uint or sc_int, then to the big types at 65 bits, and to lumo_uint when the width is a
// parameter.
INSTANTIATE_TEST_SUITE_P(
    Rows, Types,
    ::testing::Values(
        TypeCase{"1", true, false, false, false, "sc_logic", "sc_signal_resolved", "sc_signal_resolved", "sc_logic "},
        TypeCase{"4", true, false, false, false, "sc_lv<4>", "sc_signal_rv<4>", "sc_signal_rv<4>", "sc_lv<4> "},
        TypeCase{"1", false, false, false, true, "bool", "sc_signal<bool>", "sc_signal<bool, SC_MANY_WRITERS>",
                 "bool "},
        TypeCase{"8", false, false, false, false, "sc_uint<8> ", "sc_signal<sc_uint<8> >",
                 "sc_signal<sc_uint<8>, SC_MANY_WRITERS>", "sc_uint<8> "},
        TypeCase{"16", false, false, false, true, "sc_int<16> ", "sc_signal<sc_int<16> >",
                 "sc_signal<sc_int<16>, SC_MANY_WRITERS>", "sc_int<16> "},
        TypeCase{"65", false, true, false, false, "sc_biguint<65> ", "sc_signal<sc_biguint<65> >",
                 "sc_signal<sc_biguint<65>, SC_MANY_WRITERS>", "sc_biguint<65> "},
        TypeCase{"65", false, true, false, true, "sc_bigint<65> ", "sc_signal<sc_bigint<65> >",
                 "sc_signal<sc_bigint<65>, SC_MANY_WRITERS>", "sc_bigint<65> "},
        TypeCase{"W", false, false, true, false, "lumo_uint<W> ", "sc_signal<lumo_uint<W> >",
                 "sc_signal<lumo_uint<W>, SC_MANY_WRITERS>", "lumo_uint<W> "}));

// These types depend on the kind of variable, not on width attributes. The signal form has the
// many-writers policy without being asked for it.
TEST(Types, VariablesAndTimesHaveTypesOfTheirOwn) {
    using gen::TypeForm;
    EXPECT_EQ(gen::variable_cpp_type(VR_INTEGER_VARIABLE, TypeForm::signal), "sc_signal<int, SC_MANY_WRITERS>");
    EXPECT_EQ(gen::variable_cpp_type(VR_TIME_VARIABLE, TypeForm::plain), "sc_dt::uint64");
    EXPECT_EQ(gen::variable_cpp_type(VR_TIME_VARIABLE, TypeForm::argument), "sc_dt::uint64 ");
    EXPECT_EQ(gen::variable_cpp_type(VR_REALTIME_VARIABLE, TypeForm::signal), "sc_signal<double, SC_MANY_WRITERS>");
    EXPECT_EQ(gen::variable_cpp_type(VR_EVENT_VARIABLE, TypeForm::plain), "sc_event");
    // An event has no signal form, and the empty string says so; callers must check for it before
    // writing a declaration.
    EXPECT_EQ(gen::variable_cpp_type(VR_EVENT_VARIABLE, TypeForm::signal), "");
}

// ---- Ports ------------------------------------------------------------------------------------

struct PortCase {
    const char* declaration;
    const char* member;    // VR_DEFAULT_GEN at indentation 1
    const char* argument;  // VR_ARG_TYPE_GEN
};

class Ports : public ::testing::TestWithParam<PortCase> {};

// Compares both texts exactly, including tabs and trailing spaces. The member form is the port of
// the module class, and the argument form is the plain value type behind it.
TEST_P(Ports, AreTypedByDirectionNetAndVariableType) {
    const PortCase& c = GetParam();
    Design d(std::string("module m(p);\n ") + c.declaration + "\nendmodule");
    auto* port = elab_test::decl<VIR_SignalDeclaration>(d.root(), "p");
    ASSERT_NE(port, nullptr) << d.log;
    std::string arg, member;
    port->generate_h(arg, VR_ARG_TYPE_GEN, 0, NULLStrList);
    // Checked before the member form is written, so it shows that the argument form leaves the
    // name to be read bare, without a ".read()".
    EXPECT_EQ(port->get_name()->read_suffix, std::string());
    port->generate_h(member, VR_DEFAULT_GEN, 1, NULLStrList);
    EXPECT_EQ(member, c.member);
    EXPECT_EQ(arg, c.argument);
}

// Adding "reg" to an output does not change its port class, while "tri" makes it four-valued: a
// resolved port for one bit and an _rv port for a vector. An integer or time port carries the C++
// type of that variable.
INSTANTIATE_TEST_SUITE_P(
    Directions, Ports,
    ::testing::Values(PortCase{"input p;", "\tsc_in<bool>\tp;\n", "bool "},
                      PortCase{"output [7:0] p;", "\tsc_out<sc_uint<8> >\tp;\n", "sc_uint<8> "},
                      PortCase{"inout signed [99:0] p;", "\tsc_inout<sc_bigint<100> >\tp;\n", "sc_bigint<100> "},
                      PortCase{"output p; reg p;", "\tsc_out<bool>\tp;\n", "bool "},
                      PortCase{"input p; tri p;", "\tsc_in_resolved\tp;\n", "sc_logic "},
                      PortCase{"inout [3:0] p; tri [3:0] p;", "\tsc_inout_rv<4>\tp;\n", "sc_lv<4> "},
                      PortCase{"output integer p;", "\tsc_out<int>\tp;\n", "int "},
                      PortCase{"output time p;", "\tsc_out<sc_dt::uint64>\tp;\n", "sc_dt::uint64 "}));

// A real port gets an #error line as a member, so the generated code cannot compile unnoticed. As
// an argument or a local object the same port is simply a double.
TEST(Ports, WithoutAPortClassAreRefusedByName) {
    Design d("module m; task t; input real p; begin end endtask endmodule");
    auto* port = elab_test::decl<VIR_SignalDeclaration>(d.root(), "p");
    ASSERT_NE(port, nullptr);
    // The text starts with an unfinished line on purpose: a preprocessor directive must stand on a
    // line of its own, so the generator has to add the newline before #error.
    std::string member = "\tx;", arg, object;
    port->generate_h(member, VR_DEFAULT_GEN, 1, NULLStrList);
    EXPECT_EQ(member, "\tx;\n#error Port p of type real is not converted!\n");
    port->generate_h(arg, VR_ARG_TYPE_GEN, 0, NULLStrList);
    port->generate_h(object, VR_OBJECT_DECL_GEN, 2, NULLStrList);
    EXPECT_EQ(arg, "double ");
    EXPECT_EQ(object, "\t\tdouble \tp;\n");
}

// ---- Nets -------------------------------------------------------------------------------------

TEST(Nets, AreSignalsAndSupplyNetsAreDrivenWhole) {
    // One net of each kind. A plain tri is resolved, while supplies and tri1 stay two-valued
    // signals, and trireg is answered with an #error line.
    Design d("module m; wire [7:0] b; supply1 [3:0] vdd; supply1 one; supply0 [3:0] gnd; tri1 [1:0] up;\n"
             "tri t; trireg c;\nendmodule");
    std::string h = header_of(d, "m");
    EXPECT_TRUE(contains(h, "\n\t//Internal Signals...\n\tsc_signal<sc_uint<8> >\tb;\n\tsc_signal<sc_uint<4> >\tvdd;\n"
                            "\tsc_signal<bool>\tone;\n\tsc_signal<sc_uint<4> >\tgnd;\n\tsc_signal<sc_uint<2> >\tup;\n"
                            "\tsc_signal_resolved\tt;\n#error VIR_StorageNetDeclaration not converted!\n"))
        << h;
    // supply1 drives ones over its full width, so four bits take 0xf and a single bit takes 1;
    // supply0 drives 0.
    EXPECT_TRUE(contains(h, "\tvoid signal_handler() \n\t{\n\t\tvdd = 0xf;\n\t\tone = 1;\n\t\tgnd = 0;\n\t}\n")) << h;
    // Supplies and an undriven tri1 net read their values from the start.
    EXPECT_TRUE(contains(h, "\tSC_CTOR(m) :\n\t\tvdd(\"vdd\", 0xf) ,\n\t\tone(\"one\", 1) ,\n\t\tup(\"up\", 0x3)\n\t{"))
        << h;
    // The vdd, one and up nets are given start values above, but gnd is not listed there, as a
    // signal of these types already starts at 0. A net that became a signal is read through
    // ".read()".
    EXPECT_STREQ(elab_test::decl(d.root(), "b")->get_name()->read_suffix, ".read()");
}

// All calls append to one string, so the exact comparison also shows that the constructor mode
// writes no text for a net.
TEST(Nets, AsObjectsArePlainAndKeepTheirNameBare) {
    Design d("module m; wire [7:0] b; tri [3:0] t; endmodule");
    auto* b = elab_test::decl<VIR_NetDeclaration>(d.root(), "b");
    auto* t = elab_test::decl<VIR_NetDeclaration>(d.root(), "t");
    std::string out;
    b->generate_h(out, VR_OBJECT_DECL_GEN, 1, NULLStrList);
    t->generate_h(out, VR_OBJECT_DECL_GEN, 1, NULLStrList);
    b->generate_h(out, VR_CTOR_GEN, 1, NULLStrList);
    EXPECT_EQ(out, "\tsc_uint<8> \tb;\n\tsc_lv<4>\tt;\n");
    // In object form the net is a plain variable, which has no read() to call.
    EXPECT_STREQ(b->get_name()->read_suffix, "");
}

// ---- Registers and variables ----------------------------------------------------------------

TEST(Registers, ArePlainMembersUntilProcessesShareThem) {
    // A shared register becomes a signal that several processes may write; one that is not shared
    // stays a plain member, which is written and read directly.
    Design d("module m; reg [3:0] plain = 5; reg [3:0] shared = 4'ha; reg [7:0] mem [0:3]; reg s; reg z = 1'bz;\n"
             "endmodule");
    // The flag is set by hand and must be set before header_of, which chooses the member types
    // from it. "plain" and "z" are left without it.
    for (const char* n : {"shared", "mem", "s"}) elab_test::decl(d.root(), n)->referenced = true;
    elab_test::decl(d.root(), "z")->four_valued = true;
    std::string h = header_of(d, "m");
    // Signals take their initial value in the constructor's initialiser list, together with their
    // name, while plain members are assigned in its body. That is why 0xa and 5 appear in
    // different places below.
    EXPECT_TRUE(contains(h, "\tsc_uint<4> \tplain;\n\tsc_signal<sc_uint<4>, SC_MANY_WRITERS>\tshared;\n"
                            "\tsc_signal<sc_uint<8>, SC_MANY_WRITERS>\tmem[4];\n"
                            "\tsc_signal<bool, SC_MANY_WRITERS>\ts;\n\tsc_logic\tz;\n"))
        << h;
    // Initial values are given once, when the module is built: not in the signal handler,
    // which runs again on every event of the temporaries.
    EXPECT_TRUE(contains(h, "\tSC_CTOR(m) :\n\t\tshared(\"shared\", 0xa)\n\t{\n\t\tplain = 5;\n\t\tz = (sc_logic)'z';\n"))
        << h;
    EXPECT_FALSE(contains(h, "signal_handler")) << h;
    EXPECT_STREQ(elab_test::decl(d.root(), "shared")->get_name()->read_suffix, ".read()");
    EXPECT_STREQ(elab_test::decl(d.root(), "plain")->get_name()->read_suffix, "");
}

// A name can be generated through a reference as well as through its declaration. Only the
// declaration may write dimensions and initial values, or they would appear again at each use.
TEST(Registers, NamesWrittenByReferencesCarryNeitherDimensionsNorInitialValues) {
    Design d("module m; reg [7:0] mem [0:3]; reg [3:0] r = 5; wire [7:0] w; assign w = mem[1] + r;\nendmodule");
    // Called for its effect on the module: the declarations are generated first, so the
    // initialisers are already collected when the names are written again.
    header_of(d, "m");
    auto* m = d.module("m");
    // A copy, because the module's own string is what the calls below might append to.
    const std::string initialisers = m->constructor_assignments;
    for (const char* n : {"mem", "r"}) {
        std::string out;
        VIR_Identifier* id = elab_test::decl(d.root(), n)->get_name();
        for (int mode : {VR_DEFAULT_GEN, VR_INPUT_BIND_GEN, VR_SENSITIVITY_GEN, VR_OBJECT_DECL_GEN})
            id->generate_h(out, mode, 1, NULLStrList);
        // Each of the four modes adds just the name, so "r" gives "rrrr".
        EXPECT_EQ(out, std::string(n) + n + n + n);
    }
    EXPECT_EQ(m->constructor_assignments, initialisers);
}

// Inside a function even a shared register is a plain value, so the flag set on r must not change
// either form.
TEST(Registers, LocalAndArgumentFormsArePlainTypes) {
    Design d("module m; reg signed [15:0] r; reg [3:0] s; endmodule");
    auto* r = elab_test::decl<VIR_RegisterDeclaration>(d.root(), "r");
    auto* s = elab_test::decl<VIR_RegisterDeclaration>(d.root(), "s");
    r->referenced = true;
    std::string out;
    r->generate_h(out, VR_ARG_TYPE_GEN, 3, NULLStrList);
    r->generate_h(out, VR_OBJECT_DECL_GEN, 2, NULLStrList);
    s->generate_h(out, VR_ARG_TYPE_GEN, 0, NULLStrList);
    s->generate_h(out, VR_OBJECT_DECL_GEN, 1, NULLStrList);
    // The argument form ignores the indentation of 3 passed to it, since it is written within a
    // parameter list; the object form writes its two tabs and ends the line.
    EXPECT_EQ(out, "sc_int<16> \t\tsc_int<16> \tr;\nsc_uint<4> \tsc_uint<4> \ts;\n");
    EXPECT_STREQ(r->get_name()->read_suffix, "");
}

// The flag counts for each name, not for the whole declaration: i and k are declared together, yet
// only i becomes a signal.
TEST(Variables, SharedOnesAreSignalsOfTheirType) {
    Design d("module m; integer i, k; integer j = 7; time t; real x; realtime rt; event e;\nendmodule");
    for (const char* n : {"i", "t", "x", "e"}) elab_test::decl(d.root(), n)->referenced = true;
    std::string h = header_of(d, "m");
    EXPECT_TRUE(contains(h, "\tsc_signal<int, SC_MANY_WRITERS>\ti;\n\tint\tk;\n\tint\tj;\n"
                            "\tsc_signal<sc_dt::uint64, SC_MANY_WRITERS>\tt;\n\tsc_signal<double, SC_MANY_WRITERS>\tx;\n"
                            "\tdouble\trt;\n\tsc_event\te;\n"))
        << h;
    // j is not shared, so its initial value is assigned in the constructor body.
    EXPECT_TRUE(contains(h, "\t{\n\t\tj = 7;\n")) << h;
    EXPECT_STREQ(elab_test::decl(d.root(), "x")->get_name()->read_suffix, ".read()");
    // An event stays an sc_event even when shared, and it holds no value to read, so its name has
    // no suffix.
    EXPECT_STREQ(elab_test::decl(d.root(), "e")->get_name()->read_suffix, "");
    std::string local;
    // Even after the header made i a signal, its local form is a plain int.
    elab_test::decl(d.root(), "i")->generate_h(local, VR_OBJECT_DECL_GEN, 2, NULLStrList);
    EXPECT_EQ(local, "\t\tint\ti;\n");
}

// ---- Parameters -------------------------------------------------------------------------------

struct ParameterCase {
    const char* declaration;
    const char* member;  // VR_OBJECT_DECL_GEN at indentation 1
    // Whether the type can stand in a template head. It is true for localparam rows too, because
    // the answer follows from the type and not from how the parameter was declared.
    bool template_parameter;
};

class Parameters : public ::testing::TestWithParam<ParameterCase> {};

// Compares the static member written for the first parameter in the design, and its fitness as a
// template parameter.
TEST_P(Parameters, HaveTheirTypeAndValue) {
    const ParameterCase& c = GetParam();
    Design d(std::string("module m; ") + c.declaration + " endmodule");
    auto* p = elab_test::first<VIR_ParameterDeclaration>(d.root());
    ASSERT_NE(p, nullptr);
    std::string member;
    p->generate_h(member, VR_OBJECT_DECL_GEN, 1, NULLStrList);
    EXPECT_EQ(member, c.member);
    EXPECT_EQ(gen::is_template_parameter(p), c.template_parameter);
}

// A range cuts the value to its width: 20 in four bits is 20 - 16 = 4, and 200 in eight signed
// bits is 200 - 256 = -56. An expression is kept and masked instead, so 5 << 4 stays 0x50. A
// string is its character codes, "ab" being 0x6162; nine characters need 72 bits, too many for a
// built-in integer, so that one is a big constant and no template parameter.
INSTANTIATE_TEST_SUITE_P(
    Types, Parameters,
    ::testing::Values(ParameterCase{"localparam P = 8;", "\tstatic constexpr int P = 8;\n", true},
                      ParameterCase{"localparam P = 'd8;", "\tstatic constexpr unsigned P = 8;\n", true},
                      ParameterCase{"localparam [3:0] P = 20;", "\tstatic constexpr unsigned P = 4;\n", true},
                      ParameterCase{"localparam signed [7:0] P = 8'd200;", "\tstatic constexpr int P = -56;\n", true},
                      ParameterCase{"localparam [7:0] P = 4'h5 << 4;",
                                    "\tstatic constexpr unsigned P = ((0x5 << 4) & 0xffULL);\n", true},
                      ParameterCase{"localparam P = &4'b1011;", "\tstatic constexpr unsigned P = lumo_reduce_and(11, 4);\n", true},
                      ParameterCase{"localparam P = -2;", "\tstatic constexpr int P = -2;\n", true},
                      ParameterCase{"localparam P = 4'sb1111;", "\tstatic constexpr int P = -1;\n", true},
                      ParameterCase{"localparam signed P = 3;", "\tstatic constexpr int P = 3;\n", true},
                      ParameterCase{"localparam integer P = 3;", "\tstatic constexpr int P = 3;\n", true},
                      ParameterCase{"localparam [39:0] P = 1;", "\tstatic constexpr sc_dt::uint64 P = 1;\n", true},
                      ParameterCase{"localparam P = 36'h800000000;",
                                    "\tstatic constexpr sc_dt::uint64 P = 0x800000000ULL;\n", true},
                      ParameterCase{"localparam P = 2.5;", "\tstatic constexpr double P = 2.5;\n", false},
                      ParameterCase{"localparam realtime P = 1;", "\tstatic constexpr double P = 1;\n", false},
                      ParameterCase{"localparam time P = 10;", "\tstatic constexpr sc_dt::uint64 P = 10;\n", false},
                      ParameterCase{"localparam P = \"ab\";", "\tstatic constexpr unsigned P = 0x6162;\n", true},
                      ParameterCase{"localparam P = \"abcdefghi\";",
                                    "\tstatic inline const sc_dt::sc_biguint<72> P = lumo_biguint<72>(\"0x0616263646566676869\");\n",
                                    false}));

// Only a declared range gives a width text. Q and S have none, so theirs stays empty, even though
// the string in S has a size of its own.
TEST(Parameters, ARangeGivesTheWidthOfTheirReads) {
    Design d("module m; localparam [39:0] P = 1; localparam Q = 2; localparam S = \"ab\"; endmodule");
    header_of(d, "m");
    EXPECT_EQ(elab_test::decl(d.root(), "P")->width_text, "40");
    EXPECT_EQ(elab_test::decl(d.root(), "Q")->width_text, "");
    EXPECT_EQ(elab_test::decl(d.root(), "S")->width_text, "");
}

// C++17 does not accept a double as a template parameter, so R moves into the class as a constant.
// T moves with it, as time parameters are kept out of the head too.
TEST(Parameters, OnlyIntegralOnesEnterTheTemplateHead) {
    Design d("module m #(parameter real R = 1.5, parameter W = 8, parameter time T = 5) (input a); endmodule");
    std::string h = header_of(d, "m");
    // Searching backwards from position 0 can only match at the start, so a result of 0 means the
    // header begins with this text.
    EXPECT_EQ(h.rfind("\ntemplate<int W = 8>\nSC_MODULE(m) \n{\n\t//Local Parameters Declaration...\n"
                      "\tstatic constexpr double R = 1.5;\n\tstatic constexpr sc_dt::uint64 T = 5;\n",
                      0),
              0u)
        << h;
    // With no parameter left for the head, the module must be an ordinary class, not a template
    // with an empty list.
    Design only_real("module m #(parameter real R = 1.5) (input a); endmodule");
    h = header_of(only_real, "m");
    EXPECT_EQ(h.rfind("\nSC_MODULE(m)", 0), 0u) << h;
    EXPECT_FALSE(only_real.module("m")->is_template);
}

// An instance can set only what is in the template head. u1 sets W by name and works; u2 sets by
// position, so its first value goes to R, which is a constant of the class.
TEST(Parameters, InstancesSetOnlyTemplateParameters) {
    Design d("module leaf #(parameter real R = 1.5, parameter W = 4) (input a); endmodule\n"
             "module only_real #(parameter real R = 1.5) (input a); endmodule\n"
             "module top; wire b; leaf #(.W(8)) u1(b); leaf #(2.5, 8) u2(b); only_real o(b); endmodule");
    std::string h = header_of(d, "top");
    // The refused override becomes an #error naming the instance and the parameter, in place of
    // the member. The parentheses around 8 let an argument contain ">" without ending the template
    // list, and only_real has no list at all.
    EXPECT_TRUE(contains(h, "\tleaf<(8)>\tu1;\n#error instance u2 overrides parameter R, which is not a template "
                            "parameter\n\tonly_real\to;\n"))
        << h;
}

}  // namespace
