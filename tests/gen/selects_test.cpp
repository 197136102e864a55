// Selects and concatenations: indexes rebased to the generated vectors and arrays, writes
// through copies, bounds outside a vector, and the temporaries of expressions bound to ports.
#include "gen/expr_types.h"
#include "gen/gen.h"
#include "gen_fixture.h"

namespace {

using gen_test::body_of;
using gen_test::Design;
using gen_test::header_of;

bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The value of `assign y = <value>;` in a module whose items declare the selected vectors.
std::string value_text(const std::string& items, const std::string& value) {
    // These widths show up in the expected texts: y makes 16 the width that single bits are
    // converted to, while i and b give the 3 and 4 in concatenations.
    Design d("module m(input [2:0] i, input [3:0] b, output [15:0] y);\n" + items + "\n assign y = " + value +
             ";\nendmodule");
    // Run for its effect on the design before the expression is written; its text is dropped.
    header_of(d, "m");
    auto* a = elab_test::first<VIR_ContinuousAssignment>(d.root());
    std::string out;
    // If no assignment is found the result stays empty, which fails the caller's comparison
    // instead of crashing.
    if (a) gen::write_assigned_value(out, a->get_exp(), gen::target_of(a->get_lval()), VR_RVALUE_GEN, 1, NULLStrList);
    return out;
}

// A Verilog expression and the exact C++ text expected for it as a value.
struct ReadCase {
    const char* value;
    const char* text;
};

// Each declaration has a different origin: up counts upwards, so its index 0 is position 7; off
// has its lsb at 4, so off[5] is position 1; mem starts at word 8.
const char* const vectors = "wire [7:0] a; wire [0:7] up; wire [11:4] off; reg [7:0] mem [8:15]; integer n;";

class SelectRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(SelectRead, RebasesIndexesToTheGeneratedVector) {
    const ReadCase& c = GetParam();
    EXPECT_EQ(value_text(vectors, c.value), c.text) << c.value;
}

// Part selects are turned into a high and a low position. For up[3 -: 2], bits 2 and 3 are chosen,
// and 7 - 2 = 5 and 7 - 3 = 4 give range(5,4). For a[2 +: 4], bits 2 to 5 give range(5,2).
INSTANTIATE_TEST_SUITE_P(
    Selects, SelectRead,
    ::testing::Values(
        // Constant positions count from the declared lsb, in either direction of the range. A
        // bit reference is converted into the vector that takes it.
        ReadCase{"a[3]", "sc_uint<16>(a.read()[3])"}, ReadCase{"up[0]", "sc_uint<16>(up.read()[7])"},
        ReadCase{"off[5]", "sc_uint<16>(off.read()[1])"}, ReadCase{"a[8'h07]", "sc_uint<16>(a.read()[7])"},
        ReadCase{"a[7:4]", "a.read().range(7,4)"},
        ReadCase{"up[2:5]", "up.read().range(5,2)"}, ReadCase{"off[9:6]", "off.read().range(5,2)"},
        ReadCase{"a[2 +: 4]", "a.read().range(5,2)"}, ReadCase{"up[3 -: 2]", "up.read().range(5,4)"},
        // Variable positions go through the helpers that read 0 outside the vector.
        ReadCase{"up[i]", "lumo_bit(up.read(), 7 - int(i.read()), 8)"},
        ReadCase{"off[b]", "lumo_bit(off.read(), int(b.read() - 4), 8)"},
        ReadCase{"a[i +: 4]", "lumo_bits(a.read(), i.read() + 3, i.read(), 8)"},
        // Words of a memory are counted from its low bound, and read 0 outside it.
        ReadCase{"mem[9]", "lumo_mem(mem, 1)"}, ReadCase{"mem[b]", "lumo_mem(mem, b.read() - 8)"},
        ReadCase{"mem[b][2]", "sc_uint<16>(lumo_mem(mem, b.read() - 8)[2])"},
        // An integer has no bit access of its own.
        ReadCase{"n[3]", "sc_uint<16>(sc_uint<32>(n.read())[3])"}));

// A signal's bits cannot be assigned in place, so a local copy is changed and written back after
// each select. Sharing one copy lets the second write keep the bit set by the first.
TEST(SelectWrite, BitsOfASignalAreWrittenThroughOneCopyPerBody) {
    Design d("module m(input clk, input [2:0] i, input d, output [7:0] q);\n reg [7:0] q;\n reg [7:0] mem [8:15];\n"
             " always @(posedge clk) begin\n  q[i] <= d;\n  q[7:6] <= 2'b10;\n  mem[i + 8] <= q;\n  mem[8][3:0] <= 4'd1;\n"
             " end\nendmodule");
    header_of(d, "m");
    const std::string body = body_of(d, "m");
    EXPECT_TRUE(has(body, "\tsc_uint<8> q_tmp(q.read());\n")) << body;
    // A second copy would start from q.read(), which does not yet show the first write, and would
    // lose it.
    EXPECT_EQ(body.find("q_tmp(q.read())"), body.rfind("q_tmp(q.read())")) << body;
    EXPECT_TRUE(has(body, "\tlumo_bit_ref(q_tmp, i.read(), 8) = d.read();\n\tq = q_tmp;\n")) << body;
    EXPECT_TRUE(has(body, "\tq_tmp.range(7,6) = 2;\n\tq = q_tmp;\n")) << body;
    EXPECT_TRUE(has(body, "lumo_word(mem, ")) << body;
    // Word 8 is the low bound of the memory and becomes index 0; the bit positions stay 3 and 0.
    EXPECT_TRUE(has(body, "\tlumo_word_bits(mem, 0, 3, 0) = 1;\n")) << body;
}

// With a variable index any bit or word may be the one read, so the whole vector or memory is
// listed together with the index. A constant index such as mem[2] needs just that word.
TEST(SelectSensitivity, VariableIndexesAddTheVectorAndTheirOwnNames) {
    Design d("module m(input [2:0] i, input [7:0] a, output y, output z);\n reg [7:0] mem [0:3];\n"
             " assign y = a[i];\n assign z = mem[i][0] | mem[2][1];\nendmodule");
    const std::string h = header_of(d, "m");
    EXPECT_TRUE(has(h, "SC_METHOD(assign_process_y_3);\n\t\tsensitive << a << i;\n")) << h;
    EXPECT_TRUE(has(h, "SC_METHOD(assign_process_z_4);\n\t\tsensitive << mem << i << mem[2];\n")) << h;
}

// ---- Concatenations ----------------------------------------------------------------------

TEST(Concatenation, PartsAreCutToTheirWidthsAndReplicationsRepeatTheirPart) {
    // The widths are template arguments because a C++ value alone does not tell how many bits it
    // contributes.
    EXPECT_EQ(value_text(vectors, "{a[3:0], b, i}"), "lumo_cat<4, 4, 3>(a.read().range(3,0), b.read(), i.read())");
    EXPECT_EQ(value_text(vectors, "{4{2'b01}}"), "lumo_rep<4, 2>(1)");
    // This is the usual sign extension: with a = 0x80 the result is 0xff80.
    EXPECT_EQ(value_text(vectors, "{{8{a[7]}}, a}"), "lumo_cat<8, 8>(lumo_rep<8, 1>(a.read()[7]), a.read())");
    // The unsized 1 is 32 bits wide and widens the sum, so the first part counts 32 bits and not
    // the 4 of b.
    EXPECT_EQ(value_text(vectors, "{b + 1, i}"), "lumo_cat<32, 3>(b.read() + 1, i.read())");
}

// The operands are widened to 1 + W bits before they are added, or the carry would be lost. With W
// = 8, 200 + 100 = 300 leaves 44 in bits 7 to 0 for s and 1 in bit 8 for co.
TEST(Concatenation, ATargetIsSplitAtWidthsOfParameters) {
    Design d("module m #(parameter W = 8) (input [W-1:0] a, input [W-1:0] b, output [W-1:0] s, output co);\n"
             " assign {co, s} = a + b;\nendmodule");
    const std::string h = header_of(d, "m");
    EXPECT_TRUE(has(h, "\tlumo_uint<1 + W> cos_concat;\n\tcos_concat = lumo_uint<1 + W>(a.read()) + lumo_uint<1 + W>(b.read());\n"
                       "\ts = lumo_uint<W>(cos_concat.range(W - 1, 0));\n\tco = bool(cos_concat[W]);\n"))
        << h;
}

// ---- Expressions on ports ----------------------------------------------------------------

const char* const leaf = "module leaf(input [7:0] a, input r, input [31:0] n, output [7:0] y);\nendmodule\n";

// A port is bound to a signal, so a literal needs one to stand in for it. The port type is part of
// the identity: the 0 for r and the 0 for n get separate signals.
TEST(PortBinding, ConstantsAreNamedByLiteralAndPortType) {
    Design d(std::string(leaf) +
             "module m(output [7:0] y0, output [7:0] y1);\n leaf u0(.a(8'hf0), .r(0), .n(0), .y(y0));\n"
             " leaf u1(.a(8'hf0), .r(1'b1), .n(-5), .y(y1));\nendmodule");
    const std::string h = header_of(d, "m");
    // Each holds its value from the start, before the signal handler first runs.
    EXPECT_TRUE(has(h, "\tsc_signal<sc_uint<8> > HEX_f0_8_uint8{\"HEX_f0_8_uint8\", 0xf0};\n"
                       "\tsc_signal<bool> ZERO_SUPPLY{\"ZERO_SUPPLY\", 0};\n"
                       "\tsc_signal<sc_uint<32> > DECIMAL_0_32_uint32{\"DECIMAL_0_32_uint32\", 0};\n"))
        << h;
    // Both instances use 8'hf0 on the same port type, so they share one signal and one assignment.
    EXPECT_EQ(h.find("HEX_f0_8_uint8 = 0xf0;"), h.rfind("HEX_f0_8_uint8 = 0xf0;")) << h;
    // A minus sign cannot stand in an identifier and becomes an m.
    EXPECT_TRUE(has(h, "\t\tDECIMAL_m5_32_uint32 = -5;\n")) << h;
}

// The name is made from the operands and the operator without the bit number, so a + b[0] and a +
// b[1] both ask for ab_plus_exp. The second takes the line of its instance, 5, as a suffix;
// sharing one signal would feed both ports the same sum.
TEST(PortBinding, EveryConnectionOfAnOperatorHasATemporaryOfItsOwn) {
    Design d(std::string(leaf) +
             "module m(input [7:0] a, input [1:0] b, output [7:0] y0, output [7:0] y1);\n"
             " leaf u0(.a(a + b[0]), .r(a == 8'd3), .n(0), .y(y0));\n leaf u1(.a(a + b[1]), .r(a[0]), .n(0), .y(y1));\n"
             "endmodule");
    const std::string h = header_of(d, "m");
    EXPECT_TRUE(has(h, "\t\tab_plus_exp = a.read() + b.read()[0];\n")) << h;
    EXPECT_TRUE(has(h, "\t\tab_plus_exp_5 = a.read() + b.read()[1];\n")) << h;
    // A comparison yields one bit, so its temporary is a bool whatever the width of the operands.
    EXPECT_TRUE(has(h, "\tsc_signal<bool> aB_8_3__eq_exp;\n")) << h;
    EXPECT_FALSE(has(h, "Invalid")) << h;
}

// Each driver keeps a full-width vector that starts at Z and fills in just its own bits. If the
// assignment holds ZZ1 and the instances hold 10Z, resolution gives 101, since Z yields to a
// driven value.
TEST(PortBinding, BitsOfOneVectorFromAnAssignmentAndInstancesKeepEachDriversBits) {
    Design d("module fa(input a, output c);\n assign c = a;\nendmodule\n"
             "module m(input [1:0] a, input cin, output [2:0] c);\n"
             " assign c[0] = cin;\n fa f0(a[0], c[1]);\n fa f1(a[1], c[2]);\nendmodule");
    const std::string h = header_of(d, "m"), body = body_of(d, "m");
    auto* c = elab_test::decl(d.module("m"), "c");
    // Stops the test here, as the next line reads through the pointer.
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(c->four_valued && c->split_drivers);
    EXPECT_TRUE(has(h, "\tsc_lv<3> c_driver_5{sc_lv<3>(SC_LOGIC_Z)};\n\tsc_lv<3> c_driver_bound{sc_lv<3>(SC_LOGIC_Z)};"))
        << h;
    // The temporary is a reference to the lasting vector, not a copy, so bits set earlier are
    // still there when the whole is written.
    EXPECT_TRUE(has(h, "\t\tsc_lv<3>& c_tmp = c_driver_bound;\n\t\tc_tmp[1] = c_1.read();\n\t\tc = c_tmp;\n")) << h;
    EXPECT_TRUE(has(body, "\tsc_lv<3>& c_tmp = c_driver_5;\n\tc_tmp[0] = (sc_logic)cin.read();\n\tc = c_tmp;\n")) << body;
}

}  // namespace
