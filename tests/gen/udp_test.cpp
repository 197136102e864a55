// User-defined primitives: the class with its entry method, and the table as one if / else-if
// chain over the inputs and the state.
#include "gen_fixture.h"

namespace {

using gen_test::Design;

// Gives the first primitive of the source, or null if it has none; each test here defines one.
VIR_UDPDeclaration* primitive(const Design& d) {
    for (VIR_Declaration* unit : *d.root()->get_description_list())
        if (auto* u = vir_cast<VIR_UDPDeclaration>(unit)) return u;
    return nullptr;
}

// With no primitive the result stays empty, so the caller's comparison fails instead of a null
// pointer being used.
std::string class_of(const Design& d) {
    std::string out;
    if (VIR_UDPDeclaration* u = primitive(d)) EXPECT_EQ(u->generate_h(out, VR_DEFAULT_GEN, 0, NULLStrList), 0);
    return out;
}

// Does not depend on class_of having run before, and one test below calls it alone.
std::string entry_of(const Design& d) {
    std::string out;
    if (VIR_UDPDeclaration* u = primitive(d)) EXPECT_EQ(u->generate_cpp(out, VR_DEFAULT_GEN, 0, NULLStrList), 0);
    return out;
}

TEST(Primitive, CombinationalTableIsOneChain) {
    // A ? column adds no test, so the row 0 ? ? reads only a. The entry b means 0 or 1, which for
    // a bool is the same as no test.
    Design d("primitive and_or(y, a, b, c);\n  output y; input a, b, c;\n"
             "  table 0 ? ? : 0; ? 0 ? : 0; 1 1 ? : 1; ? ? 1 : x; b ? ? : 1; endtable\nendprimitive");
    EXPECT_EQ(class_of(d),
              "\nSC_MODULE(and_or) \n{\n\t//Interface Ports...\n\tsc_out<bool>\ty;\n\tsc_in<bool>\ta;\n\tsc_in<bool>\tb;\n"
              "\tsc_in<bool>\tc;\n\n\t//Processes Declaration...\n\tvoid entry();\n\n\t//Constructor Declaration...\n"
              "\tSC_CTOR(and_or)\n\t{\n\t\tSC_METHOD(entry);\n\t\tsensitive << a << b << c;\n\t}\n};\n");
    // x is 0 in the two-valued model; a row of don't-cares always matches.
    EXPECT_EQ(entry_of(d),
              "\nvoid and_or::entry()\n{\n"
              "\tif( a.read()==0 )\n\t\ty = 0;\n"
              "\telse if( b.read()==0 )\n\t\ty = 0;\n"
              "\telse if( a.read()==1 && b.read()==1 )\n\t\ty = 1;\n"
              "\telse if( c.read()==1 )\n\t\ty = 0;\n"
              "\telse if( true )\n\t\ty = 1;\n"
              "}\n");
}

// The row ? ? 1 is fourth in the table but first in the chain, because in Verilog a level row wins
// over an edge row when both match. The edge rows keep their order after it.
TEST(Primitive, SequentialTableTestsLevelRowsFirst) {
    Design d("primitive ff(q, d, clk, rst);\n  output q; reg q; input d, clk, rst;\n  initial q = 1;\n"
             "  table 0 r 0 : ? : 0; * ? 0 : ? : -; (01) 0 0 : x : 1; ? ? 1 : ? : 0; ? (00) 0 : 1 : x; endtable\n"
             "endprimitive");
    const std::string h = class_of(d);
    EXPECT_NE(h.find("\tsc_out<bool>\tq;\n"), std::string::npos) << h;
    EXPECT_NE(h.find("\n\t//Internal Signals...\n\tbool udp_state;\n"), std::string::npos) << h;
    // The initial statement of the primitive becomes an assignment in the constructor, after the
    // sensitivity list.
    EXPECT_NE(h.find("\t\tsensitive << d << clk << rst;\n\n\t\tudp_state = 1;\n\t}\n};\n"), std::string::npos) << h;
    // r and (01) become posedge(), * becomes event(), and - assigns the state to itself. (00) is
    // no change at all, so its column adds no test, yet the row keeps its place among the edge
    // rows. The output is written once, after the chain, from the state.
    EXPECT_EQ(entry_of(d),
              "\nvoid ff::entry()\n{\n"
              "\tif( rst.read()==1 )\n\t\tudp_state = 0;\n"
              "\telse if( d.read()==0 && clk.posedge() && rst.read()==0 )\n\t\tudp_state = 0;\n"
              "\telse if( d.event() && rst.read()==0 )\n\t\tudp_state = udp_state;\n"
              "\telse if( d.posedge() && clk.read()==0 && rst.read()==0 && udp_state==0 )\n\t\tudp_state = 1;\n"
              "\telse if( rst.read()==0 && udp_state==1 )\n\t\tudp_state = 0;\n"
              "\tq = udp_state;\n}\n");
}

TEST(Primitive, StateStartsAtZeroWithoutInitialStatement) {
    // No initial statement is given, so the state needs a defined start value of its own.
    Design d("primitive latch(q, d, en);\n  output q; reg q; input d, en;\n  table ? 0 : ? : -; 1 1 : ? : 1; endtable\nendprimitive");
    const std::string h = class_of(d);
    EXPECT_NE(h.find("\t\tsensitive << d << en;\n\n\t\tudp_state = 0;\n\t}\n};\n"), std::string::npos) << h;
}

TEST(Primitive, ColumnsBeyondTheInputsAreNotRead) {
    // The row has two columns for a single input, and the second, 0, must neither add a test nor
    // be taken for the state.
    Design d("primitive p(y, a);\n  output y; input a;\n  table 1 0 : 1; endtable\nendprimitive");
    EXPECT_EQ(entry_of(d), "\nvoid p::entry()\n{\n\tif( a.read()==1 )\n\t\ty = 1;\n}\n");
}

}  // namespace
