// Module instances and instances of user-defined primitives: members, template arguments,
// initialisers, include requests and port bindings, with the stand-in signals of bindings.
#include "gen/port_binding.h"
#include "gen_fixture.h"

namespace {

using gen_test::Design;
using gen_test::header_of;
using gen_test::Options;

bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

const char* const counter =
    "module counter #(parameter W = 4, parameter D = W, parameter E = 7) (input clk, output [7:0] q);\n"
    "endmodule\n";

TEST(ModuleInstance, MemberInitialiserAndOrderedBindings) {
    Design d(std::string(counter) +
             "module top(input c, output [7:0] v);\n  counter #(8, 4) u1(c, v);\n  counter counter(, v);\nendmodule");
    const std::string h = header_of(d, "top");
    // Given values are written as arguments and the trailing E is left to the class's default. An
    // instance without overrides still needs the empty brackets, because counter is a template.
    EXPECT_TRUE(has(h, "\t//Instantiated Modules Object Declaration...\n\tcounter<(8),(4)>\tu1;\n\tcounter<>\tcounter_5;\n")) << h;
    EXPECT_TRUE(has(h, "SC_CTOR(top) :\n\t\tu1(\"U1\") ,\n\t\tcounter_5(\"COUNTER_5\")\n\t{")) << h;
    EXPECT_TRUE(has(h, "\n\t\tu1(c,v);\n")) << h;
    // The empty connection gets a signal of its own, of the port's type.
    EXPECT_TRUE(has(h, "\n\t\tcounter_5(counter_5_clk_open,v);\n")) << h;
    EXPECT_TRUE(has(h, "\n\tsc_signal<bool> counter_5_clk_open;")) << h;
    // The include list is filled while the header text is generated, so it is read after
    // header_of. Two instances of counter leave one entry.
    ASSERT_EQ(d.module("top")->include_list.size(), 1u);
    EXPECT_EQ(d.module("top")->include_list[0], "t_counter");
}

// Template arguments: every value parenthesised, in the module's order, up to the last given;
// a default written out takes the other values of this instance, not names of the parent.
struct ArgumentCase {
    // The instance statement, put into top as it stands, with a defparam after it where a case
    // needs one.
    const char* instance;
    const char* member;
};

class TemplateArguments : public ::testing::TestWithParam<ArgumentCase> {};

TEST_P(TemplateArguments, FollowTheModulesParameters) {
    // The parent has a W of its own, with the value 1, to tell the two apart. If D's default W
    // were copied as a name, it would resolve to the parent's W and not to the instance's 4 or 6.
    Design d(std::string(counter) + "module top #(parameter W = 1) (input c, output [7:0] v);\n  " + GetParam().instance +
             "\nendmodule");
    const std::string h = header_of(d, "top");
    EXPECT_TRUE(has(h, std::string("\n\t") + GetParam().member + "\tu;\n")) << h;
}

// With .E(1) and .W(6), D is not given but stands before E, so it must be filled in: its default W
// becomes (6), and the argument's own parentheses make it ((6)). Giving W alone stops the list
// there. A fourth positional value and the unknown name X are dropped. A defparam wins over the
// value in the instance, so D is 9 and not 3, with W filled in as 4. #(W) is written in the parent
// and keeps the parent's name.
INSTANTIATE_TEST_SUITE_P(
    Instances, TemplateArguments,
    ::testing::Values(ArgumentCase{"counter #(.E(1), .W(6)) u(c, v);", "counter<(6),((6)),(1)>"},
                      ArgumentCase{"counter #(.E(1)) u(c, v);", "counter<(4),((4)),(1)>"},
                      ArgumentCase{"counter #(W) u(c, v);", "counter<(W)>"},
                      ArgumentCase{"counter #(5, 6, 7, 8) u(c, v);", "counter<(5),(6),(7)>"},
                      ArgumentCase{"counter #(.X(1)) u(c, v);", "counter<>"},
                      ArgumentCase{"counter #(.D(3)) u(c, v); defparam u.D = 9;", "counter<(4),(9)>"}));

TEST(ModuleInstance, ModulesWithoutParametersTakeNoArguments) {
    // leaf declares no parameters, so its class is no template and even empty brackets would not
    // compile. Both override forms, by position and by name, are dropped without an error text.
    Design d("module leaf(input a); endmodule\nmodule top(input a);\n  leaf #(3) u(a);\n  leaf #(.P(1)) w(a);\nendmodule");
    const std::string h = header_of(d, "top");
    EXPECT_TRUE(has(h, "\tleaf\tu;\n\tleaf\tw;\n")) << h;
}

TEST(ModuleInstance, OptionPWritesNoArgumentsAndRefusesOverrides) {
    // Declared before the design, so the option holds while the design is built and generated.
    // Locals are destroyed in reverse order, so the driver's settings come back after the design
    // is gone.
    Options o;
    o.settings.no_template_params = true;
    Design d(std::string(counter) + "module top(input c, output [7:0] v);\n  counter u(c, v);\n  counter #(2) w(c, v);\nendmodule");
    const std::string h = header_of(d, "top");
    EXPECT_TRUE(has(h, "\tcounter\tu;\n")) << h;
    EXPECT_TRUE(has(h, "#error instance w overrides parameters")) << h;
    // The refusal takes the place of the member; u in the same module is still written.
    EXPECT_FALSE(has(h, "counter\tw;")) << h;
}

TEST(ModuleInstance, ArraysAndMissingModulesAreRefusedByName) {
    Design d("module leaf(input a); endmodule\nmodule top(input a);\n  leaf u[1:0] (a);\n  nowhere v(a);\nendmodule");
    const std::string h = header_of(d, "top");
    EXPECT_TRUE(has(h, "\n#error instance array u is not translated")) << h;
    EXPECT_TRUE(has(h, "\n#error instance v names no module of the design")) << h;
    EXPECT_FALSE(has(h, "u(a)")) << h;
    EXPECT_FALSE(has(h, "v(a)")) << h;
    // leaf is a module of the design, but its refused array must not ask for its header either.
    EXPECT_TRUE(d.module("top")->include_list.empty());
}

TEST(ModuleInstance, NamedBindingsAndPortsLeftOpen) {
    // b is connected to nothing and a is not mentioned at all. SystemC reports an unbound port as
    // an error at elaboration, so both get a signal of the port's type, after the connections that
    // were written.
    Design d("module leaf(input a, input [3:0] b, inout c, output y); endmodule\n"
             "module top(input a, inout c, output y);\n  leaf u(.y(y), .c(c), .b());\nendmodule");
    const std::string h = header_of(d, "top");
    EXPECT_TRUE(has(h, "\n\t\tu.y(y);\n\t\tu.c(c);\n\t\tu.b(u_b_open);\n\t\tu.a(u_a_open);\n")) << h;
    EXPECT_TRUE(has(h, "\n\tsc_signal<sc_uint<4> > u_b_open;\n\tsc_signal<bool> u_a_open;")) << h;
}

// Connections at the empty ports of a header (module leaf(a, , c), .e()) are left out, so the
// others bind by name.
TEST(ModuleInstance, EmptyHeaderPortsTakeNoConnection) {
    // leaf has four header positions: a, an empty one, c and the empty .e(). In u the second and
    // fourth connections fall on the empty ones and vanish. A positional call would then pair the
    // rest with the wrong places, so a and c are bound by name.
    Design d("module leaf(a, , c, .e()); input a, c; endmodule\n"
             "module top(input a, b, c);\n  leaf u(a, b, c, a);\n  leaf v(.c(c), .e(b));\nendmodule");
    const std::string h = header_of(d, "top");
    EXPECT_TRUE(has(h, "\n\t\tu.a(a);\n\t\tu.c(c);\n\n")) << h;
    EXPECT_TRUE(has(h, "\n\t\tv.c(c);\n\t\tv.a(v_a_open);\n")) << h;
    EXPECT_FALSE(has(h, "u(a,")) << h;
    EXPECT_FALSE(has(h, ".e(")) << h;
    EXPECT_FALSE(has(h, "esc_")) << h;
}

// A plain name of another type than its port is bound through a temporary of the port's type,
// copied in the direction the port drives.
TEST(ModuleInstance, NamesOfAnotherTypeGoThroughATemporary) {
    // The a and y pairs differ in width. The s pair has equal widths but differs in sign, which is
    // also another C++ type and cannot be bound directly.
    Design d("module leaf(input [7:0] a, output [3:0] y, output signed [7:0] s); endmodule\n"
             "module top(input [3:0] a, output [7:0] y, output [7:0] s);\n  leaf u(a, y, s);\nendmodule");
    const std::string h = header_of(d, "top");
    EXPECT_TRUE(has(h, "\n\t\tu(u_a_bind,u_y_bind,u_s_bind);\n")) << h;
    EXPECT_TRUE(has(h, "\tsc_signal<sc_uint<8> > u_a_bind;\n\tsc_signal<sc_uint<4> > u_y_bind;\n"
                       "\tsc_signal<sc_int<8> > u_s_bind;")) << h;
    // An input copies the net to the temporary, an output copies the temporary to the net. The
    // signed s passes through int64, not uint64, so that its sign is kept.
    EXPECT_TRUE(has(h, "\t\tu_a_bind = sc_uint<8>((sc_dt::uint64)(a.read()));\n"
                       "\t\ty = sc_uint<8>((sc_dt::uint64)(u_y_bind.read()));\n"
                       "\t\ts = sc_uint<8>((sc_dt::int64)(u_s_bind.read()));\n")) << h;
    // The handler is sensitive to the source of each copy: the net for an input, the temporary for
    // an output. Without one of them, a change on that side would not be passed on.
    EXPECT_TRUE(has(h, "\t\tsensitive << a << u_y_bind << u_s_bind;\n")) << h;
}

TEST(ModuleInstance, AFourValuedOutputMakesTheNetFourValued) {
    // The instantiating module comes first: the instance has the module analysed before it.
    Design d("module top(output y, output z);\n  leaf u(y, z);\nendmodule\n"
             "module leaf(output y, output z);\n  wire y; bufif1 (y, z, z);\nendmodule");
    const std::string h = header_of(d, "top");
    // bufif1 can drive z, so leaf's y is a resolved port, and top's y must have the same type to
    // be bound without a temporary. The second output has no such driver and stays bool.
    EXPECT_TRUE(has(h, "\tsc_out_resolved\ty;\n\tsc_out<bool>\tz;\n")) << h;
    EXPECT_TRUE(has(h, "\n\t\tu(y,z);\n")) << h;
}

TEST(ModuleInstance, IncludesEachModuleOnceInTheOrderOfTheInstances) {
    Design d("module a1(input p); endmodule\nmodule b1(input p); endmodule\n"
             "module top(input p);\n  b1 x(p);\n  a1 y(p);\n  b1 z(p);\nendmodule");
    // Called for the include list it fills; the text itself is not needed.
    header_of(d, "top");
    const VR_StringList& includes = d.module("top")->include_list;
    ASSERT_EQ(includes.size(), 2u);
    // b1 comes first because its instance does, although a1 is declared earlier. The third
    // instance repeats b1 and adds nothing.
    EXPECT_EQ(includes[0], "t_b1");
    EXPECT_EQ(includes[1], "t_a1");
}

TEST(ModuleInstance, AHeaderInAnotherFolderIsIncludedByItsRelativePath) {
    Design d("module leaf(input p); endmodule\nmodule top(input p);\n  leaf u(p);\nendmodule");
    // The paths are set before generation, which reads them. From work/tb/ to work/rtl/ the shared
    // work/ drops out, leaving one step up and then rtl/.
    d.module("top")->set_file_path("work/tb/");
    d.module("leaf")->set_file_path("work/rtl/");
    header_of(d, "top");
    ASSERT_EQ(d.module("top")->include_list.size(), 1u);
    EXPECT_EQ(d.module("top")->include_list[0], "../rtl/t_leaf");
}

// Conversions of the copies between types, as the compiler sees them: the low bits are kept
// and a signed value is extended with its sign.
struct ConvertCase {
    // A type is its kind, its width as text and, where given as true, its sign.
    gen::ValueType from, to;
    const char* text;
};

class Convert : public ::testing::TestWithParam<ConvertCase> {};

TEST_P(Convert, KeepsTheLowBits) {
    EXPECT_EQ(gen::convert("x", GetParam().from, GetParam().to), GetParam().text);
}

using VT = gen::ValueType;
// A narrow value is masked before it becomes bool: 2 has a low bit of 0 and gives false, where a
// plain cast would give true. A four-valued bit is compared with 1, so x and z read as false. A
// signed source goes through int64, which extends its sign into the 70 bits. The 70-bit value is
// cut by to_uint64 and then by int to its low 32 bits.
INSTANTIATE_TEST_SUITE_P(
    Types, Convert,
    ::testing::Values(ConvertCase{{VT::narrow, "8"}, {VT::boolean, "1"}, "((x) & 1) != 0"},
                      ConvertCase{{VT::vector4, "8"}, {VT::boolean, "1"}, "(x).get_bit(0) == sc_dt::Log_1"},
                      ConvertCase{{VT::logic, "1"}, {VT::boolean, "1"}, "(x) == SC_LOGIC_1"},
                      ConvertCase{{VT::boolean, "1"}, {VT::logic, "1"}, "sc_logic(x)"},
                      ConvertCase{{VT::boolean, "1"}, {VT::vector4, "4"}, "sc_lv<4>((sc_dt::uint64)(x))"},
                      ConvertCase{{VT::narrow, "4", true}, {VT::wide, "70"}, "sc_biguint<70>((sc_dt::int64)(x))"},
                      ConvertCase{{VT::wide, "70"}, {VT::integer, "32", true}, "int((x).to_uint64())"},
                      ConvertCase{{VT::vector4, "8"}, {VT::vector4, "4"}, "sc_lv<4>(x)"}));

TEST(PrimitiveInstance, MembersBindOutputFirstAndIncludeOnce) {
    Design d("primitive mux(y, s, a, b); output y; input s, a, b;\n table 0 1 ? : 1; 1 ? 1 : 1; endtable\nendprimitive\n"
             "module top(input s, input a, input b, output y, output z);\n  mux u1(y, s, a, b);\n  mux (z, s, b, a), (z, a, b, s);\n"
             "endmodule");
    const std::string h = header_of(d, "top");
    EXPECT_TRUE(has(h, "\tmux\tu1;\n\tmux\tmux_6;\n\tmux\tmux_6_2;\n")) << h;
    EXPECT_TRUE(has(h, "\t\tu1(\"U1\") ,\n\t\tmux_6(\"MUX_6\") ,\n\t\tmux_6_2(\"MUX_6_2\")")) << h;
    // Primitive terminals have no port names to bind by, so the order is kept as written, output
    // first.
    EXPECT_TRUE(has(h, "\n\t\tu1(y,s,a,b);\n\n\t\tmux_6(z,s,b,a);\n\n\t\tmux_6_2(z,a,b,s);\n")) << h;
    ASSERT_EQ(d.module("top")->include_list.size(), 1u);
    EXPECT_EQ(d.module("top")->include_list[0], "t_mux");
}

}  // namespace
