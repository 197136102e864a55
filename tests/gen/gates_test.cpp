// Gate primitives: the macro calls of the gate-model header among the members and in the
// constructor, with their names, delays and the check of their outputs.
#include "gen_fixture.h"

namespace {

using gen_test::Design;
using gen_test::header_of;
using gen_test::Options;

bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The text takes up two lines and leaves the module open. Generated names of unnamed gates contain
// the source line, so a line added here changes the expected names.
const char* const ports = "module m(y, z, w, a, b, c, v);\n  output y, z, w; input a, b, c; input [3:0] v;\n";

struct GateCase {
    const char* gate;
    // The expected text is complete up to the semicolon, including the instance name that an
    // unnamed gate receives.
    const char* member;  // in the class body, after a tab; the constructor call is the same with _DEC
};

class Gate : public ::testing::TestWithParam<GateCase> {};

// The 10ns time unit makes scaling visible: a delay of 5 is written as 5*10 in SC_NS.
TEST_P(Gate, WritesItsMemberAndConstructorCalls) {
    Design d(std::string("`timescale 10ns/1ns\n") + ports + "  " + GetParam().gate + "\nendmodule");
    const std::string h = header_of(d, "m");
    std::string imp = GetParam().member, dec = imp;
    // The constructor call differs from the member only in this suffix, so each row must contain
    // "_IMP(". Its five characters are replaced by five others.
    dec.replace(dec.find("_IMP("), 5, "_DEC(");
    EXPECT_TRUE(has(h, "\t//Instantiated Modules Object Declaration...\n\t" + imp + "\n")) << h;
    EXPECT_TRUE(has(h, "\n\t{\n\t\t" + dec + "\n")) << h;
}

// The number in the macro name counts inputs, except for buf, where it counts outputs: "buf (y, z,
// a)" is BUF2. One delay fills every place. With two delays an enable gate gets the smaller as its
// third, so #(1, 2) ends in 1*10. An unnamed gate is named after its kind and line, as in OR_4.
INSTANTIATE_TEST_SUITE_P(
    Kinds, Gate,
    ::testing::Values(GateCase{"and g1(y, a, b);", "SC_AND2_IMP(g1,y,a,b);"},
                      GateCase{"nand g1(y, a, b, c);", "SC_NAND3_IMP(g1,y,a,b,c);"},
                      GateCase{"or (y, a, b);", "SC_OR2_IMP(OR_4,y,a,b);"},
                      GateCase{"nor (y, a, b, c);", "SC_NOR3_IMP(NOR_4,y,a,b,c);"},
                      GateCase{"xor #5 g1(y, a, b);", "SC_XOR2_DELAY_IMP(g1,5*10,5*10,SC_NS,y,a,b);"},
                      GateCase{"xnor #(2, 3) g1(y, a);", "SC_XNOR1_DELAY_IMP(g1,2*10,3*10,SC_NS,y,a);"},
                      GateCase{"buf (y, z, a);", "SC_BUF2_IMP(buf_4,y,z,a);"},
                      GateCase{"not #1 n(y, a);", "SC_NOT1_DELAY_IMP(n,1*10,1*10,SC_NS,y,a);"},
                      GateCase{"bufif0 (y, a, b);", "SC_BUFIF0_IMP(BUFIF0_4,y,a,b);"},
                      GateCase{"bufif1 #(1, 2) t(y, a, b);", "SC_BUFIF1_DELAY_IMP(t,1*10,2*10,1*10,SC_NS,y,a,b);"},
                      GateCase{"notif0 #(4, 3, 2) t(y, a, b);", "SC_NOTIF0_DELAY_IMP(t,4*10,3*10,2*10,SC_NS,y,a,b);"},
                      GateCase{"notif1 #7 t(y, a, b);", "SC_NOTIF1_DELAY_IMP(t,7*10,7*10,7*10,SC_NS,y,a,b);"}));

// Without a timescale directive the delays carry no factor. P is a parameter whose value can
// change per instance, so the smaller delay is left as a C++ conditional; with P = 4 it evaluates
// to 2.
TEST(Gate, DelaysInTheDefaultUnitAndWithOptionD) {
    const std::string design = std::string(ports) + "  and #(2, 3) g1(y, a, b);\n  bufif1 #(P, 2) t(z, a, b);\n"
                                                    "  parameter P = 4;\nendmodule";
    {
        Design d(design);
        const std::string h = header_of(d, "m");
        EXPECT_TRUE(has(h, "\tSC_AND2_DELAY_IMP(g1,2,3,SC_NS,y,a,b);\n")) << h;
        // Turn-off of an enable gate given two delays: the smaller of them.
        EXPECT_TRUE(has(h, "\tSC_BUFIF1_DELAY_IMP(t,P,2,((P)<(2)?(P):(2)),SC_NS,z,a,b);\n")) << h;
    }
    Options o;
    // Turning the delays off selects the macros without _DELAY_ and leaves the delay expressions
    // out entirely.
    o.settings.honour_delays = false;
    Design d(design);
    const std::string h = header_of(d, "m");
    EXPECT_TRUE(has(h, "\tSC_AND2_IMP(g1,y,a,b);\n")) << h;
    EXPECT_TRUE(has(h, "\t\tSC_BUFIF1_DEC(t,z,a,b);\n")) << h;
}

TEST(Gate, UnnamedGatesOnOneLineGetDistinctNames) {
    Design d(std::string(ports) + "  and (y, a, b), (z, b, c);\n  and AND_3_2(w, a, c);\nendmodule");
    const std::string h = header_of(d, "m");
    EXPECT_TRUE(has(h, "\tSC_AND2_IMP(AND_3,y,a,b);\n\tSC_AND2_IMP(AND_3_3,z,b,c);\n\tSC_AND2_IMP(AND_3_2,w,a,c);\n")) << h;
}

// For buf every terminal but the last is an output, so v is refused as the second output of g2
// even though a is one bit. Each refused gate gives one message.
TEST(Gate, AnOutputOfMoreThanOneBitIsRefused) {
    Design d("module m(v, a, b);\n  output [3:0] v; input a, b;\n  and g1(v, a, b);\n  buf g2(a, v, b);\nendmodule");
    const std::string h = header_of(d, "m");
    EXPECT_TRUE(has(h, "\t//Instantiated Modules Object Declaration...\n"
                       "#error Output port can not be bound to more than one single bit!\n"
                       "#error Output port can not be bound to more than one single bit!\n")) << h;
    // Nothing in the constructor, and still the gate-model header.
    EXPECT_FALSE(has(h, "_DEC(")) << h;
    // The flag is set although neither gate was written.
    EXPECT_TRUE(d.module("m")->gate_models_used);
}

// A single bit of a vector is accepted where the whole vector is not. The check stops after the
// gate name, leaving open how the bit itself is connected.
TEST(Gate, ABitOfAVectorIsAnOutput) {
    Design d("module m(v, a, b);\n  output [3:0] v; input a, b;\n  and g1(v[1], a, b);\nendmodule");
    const std::string h = header_of(d, "m");
    EXPECT_TRUE(has(h, "\tSC_AND2_IMP(g1,")) << h;
    EXPECT_FALSE(has(h, "#error Output port")) << h;
}

// An enable gate drives z while it is off, which a bool port cannot carry, so y becomes a resolved
// port.
TEST(Gate, EnableGatesDriveFourValuedNets) {
    Design d("module m(y, a, b);\n  output y; input a, b;\n  bufif1 t(y, a, b);\nendmodule");
    const std::string h = header_of(d, "m");
    EXPECT_TRUE(has(h, "\tsc_out_resolved\ty;\n")) << h;
    EXPECT_TRUE(has(h, "\tSC_BUFIF1_IMP(t,y,a,b);\n")) << h;
}

TEST(Gate, MoreInputsThanTheHeaderProvidesAreRefused) {
    std::string inputs;
    // Builds 65 inputs, more than the header has macros for, by repeating the same one-bit a.
    for (int k = 0; k < 65; ++k) inputs += ", a";
    Design d("module m(y, a);\n  output y; input a;\n  and g(y" + inputs + ");\nendmodule");
    const std::string h = header_of(d, "m");
    EXPECT_TRUE(has(h, "\n#error gate g has more terminals than lumo_gate.h provides for\n")) << h;
    // Besides the message, no call may be written to a macro that does not exist.
    EXPECT_FALSE(has(h, "SC_AND65")) << h;
}

}  // namespace
