// Module header ports written as expressions (.q(y), b[3:0], .a({b, c})): the ports the class
// offers for them, the channels and copies of the names inside, the instances that bind them,
// and the refusals.
#include "gen_fixture.h"

namespace {

using gen_test::Design;
using gen_test::header_of;

bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Header ports written as expressions. A port named otherwise outside is the port inside under
// a second name; a select or concatenation has a port of its own, copied by the signal handler
// to or from the names inside, which the class binds to channels of its own (inputs through
// sc_inout, as the handler writes them). Instances bind them by name, also by position.
TEST(HeaderPorts, ConcatenationsSelectsAndOtherNames) {
    Design d("module sub(.a({b, c}), .y({p, q[1]}), bus[5:4], .k(clk), .o(w));\n"
             "  input b, clk; input [2:0] c; input [7:0] bus; output [1:0] p; output [2:0] q; output w;\n"
             "  reg [1:0] p;\n  assign q = c, w = bus[4];\n  always @(posedge clk) p <= {b, c[0]};\nendmodule\n"
             "module top(input [3:0] a, input [1:0] s, input k, output [2:0] y, output w);\n"
             "  sub u(a, y, s, k, w);\n  sub v(.k(k), .a(a));\nendmodule");
    const std::string h = header_of(d, "sub");
    EXPECT_TRUE(has(h, "\t//Interface Ports...\n\tsc_in<sc_uint<4> >\ta;\n\tsc_out<sc_uint<3> >\ty;\n"
                       "\tsc_in<sc_uint<2> >\tbus_port;\n\tsc_in<bool>&\tk = clk;\n\tsc_out<bool>&\to = w;\n")) << h;
    EXPECT_TRUE(has(h, "\tsc_inout<bool>\tb;\n\tsc_in<bool>\tclk;\n\tsc_inout<sc_uint<3> >\tc;\n"
                       "\tsc_inout<sc_uint<8> >\tbus;\n\tsc_out<sc_uint<2> >\tp;\n\tsc_out<sc_uint<3> >\tq;\n"
                       "\tsc_out<bool>\tw;\n")) << h;
    EXPECT_TRUE(has(h, "\tsc_signal<bool> b_port_exp;\n\tsc_signal<sc_uint<3> > c_port_exp;\n")) << h;
    EXPECT_TRUE(has(h, "\t\tb(b_port_exp);\n\t\tc(c_port_exp);\n\t\tbus(bus_port_exp);\n\t\tp(p_port_exp);\n"
                       "\t\tq(q_port_exp);\n")) << h;
    EXPECT_FALSE(has(h, "clk(clk_port_exp)")) << h;
    EXPECT_TRUE(has(h, "\t\tc = sc_uint<3>(sc_uint<4>(a.read()).range(2, 0));\n"
                       "\t\tb = bool(sc_uint<4>(a.read())[3]);\n")) << h;
    EXPECT_TRUE(has(h, "\t\ty = lumo_cat<2, 1>(p.read(), q.read()[1]);\n")) << h;
    EXPECT_TRUE(has(h, "\t\tbus_tmp.range(5,4) = sc_uint<2>(sc_uint<2>(bus_port.read()).range(1, 0));\n\t\tbus = bus_tmp;\n")) << h;
    EXPECT_TRUE(has(h, "sensitive << a << p << q << bus_port;\n")) << h;

    const std::string t = header_of(d, "top");
    EXPECT_TRUE(has(t, "\n\t\tu.a(a);\n\t\tu.y(y);\n\t\tu.bus_port(s);\n\t\tu.k(k);\n\t\tu.o(w);\n")) << t;
    EXPECT_TRUE(has(t, "\n\t\tv.k(k);\n\t\tv.a(a);\n\t\tv.y(v_y_open);\n\t\tv.bus_port(v_bus_port_open);\n"
                       "\t\tv.o(v_o_open);\n")) << t;
}

// An outside name that a name inside already has takes "_port", for the class and its
// instances; connections still name the port as Verilog does.
TEST(HeaderPorts, OutsideNamesStayApartFromTheNamesInside) {
    Design d("module sw(.a(b), .b(a)); input b; output a; assign a = ~b; endmodule\n"
             "module top(input x, output y);\n  sw s(.b(y), .a(x));\nendmodule");
    EXPECT_TRUE(has(header_of(d, "sw"), "\tsc_in<bool>&\ta_port = b;\n\tsc_out<bool>&\tb_port = a;\n"));
    const std::string t = header_of(d, "top");
    EXPECT_TRUE(has(t, "\n\t\ts.b_port(y);\n\t\ts.a_port(x);\n")) << t;
}

// What the class cannot offer is refused by the port's name: an inout, names of two directions,
// an input name that another port binds, a name two ports rename, a select the model only
// knows when it runs, a replication by a parameter; by its Verilog name also where a name
// inside takes it.
TEST(HeaderPorts, RefusalsNameThePort) {
    Design d("module sub #(parameter K = 2) (.a({b, c}), .m({d, e}), .n({g, k}), .r(g), .s(h), .t(h), .u(v[k]),\n"
             "  .w(d), .x(v[0]), .z({K{e}}), .c({c, b}));\n  inout b, c; input d, g, h, k; output e; input [1:0] v;\nendmodule");
    const std::string h = header_of(d, "sub");
    for (const char* port : {"a", "m", "n", "u", "z", "c"})
        EXPECT_TRUE(has(h, std::string("\n#error Port ") + port +
                               " is a concatenation or a select of declared ports and is not converted!\n"))
            << port << h;
    EXPECT_TRUE(has(h, "\n#error Port t names a port that another port of the header names and is not converted!\n")) << h;
    EXPECT_TRUE(has(h, "\tsc_in<bool>&\tw = d;\n")) << h;
    EXPECT_TRUE(has(h, "\tsc_in<bool>&\tr = g;\n")) << h;
    EXPECT_TRUE(has(h, "\tsc_in<bool>\tx;\n")) << h;
    EXPECT_TRUE(has(h, "\tsc_inout<sc_uint<2> >\tv;\n")) << h;
}

}  // namespace
