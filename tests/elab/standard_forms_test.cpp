// Everyday Verilog-2001 that elaboration and the checks accept: named blocks of processes found
// where Verilog makes them visible, any expression on an input port and in a procedural delay,
// and a design in ANSI style with shared directions and parameter keywords.
#include <gtest/gtest.h>

#include <string>

#include "checks_fixture.h"

namespace {

using checks_test::Checked;
using elab_test::Design;

// A design, and the whole log of elaboration and of the checks after it.
struct Case {
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char* label;
    const char* text;
    const char* elaboration_log;
    // Kept apart from the elaboration log so that a row also fixes which phase reports a problem.
    // The clash of block b with wire b, for example, must leave elaboration silent and show up
    // only here.
    const char* checks_log;
};

class StandardChecks : public ::testing::TestWithParam<Case> {};

// Both logs are compared as whole strings, so an extra warning, a missing line or a changed order
// fails the row just as a wrong message does.
TEST_P(StandardChecks, LogExactly) {
    const Case& c = GetParam();
    Checked checked(c.text);
    // Parser messages go to parse_log and not to the logs compared below, so a text that fails to
    // parse could otherwise match a row that expects silence.
    ASSERT_EQ(checked.design.parse_errors, 0) << checked.design.parse_log;
    EXPECT_EQ(checked.design.log, c.elaboration_log);
    EXPECT_EQ(checked.log, c.checks_log);
}

const Case cases[] = {
    // ---- named blocks ----
    {"disable_a_block_under_an_event_control",
     "module m(clk);\n input clk;\n reg r;\n always @(posedge clk) begin : blk\n  r = 0;\n  disable blk;\n end\n"
     " initial disable blk;\nendmodule\n",
     "", ""},
    {"disable_before_the_block",
     "module m;\n reg r;\n initial begin disable later; disable deep; end\n always begin\n  begin : later\n"
     "   r = 0;\n   #1;\n  end\n end\n initial begin #2 begin @(r) begin : deep r = 1; end end end\nendmodule\n",
     "", ""},
    {"dotted_names_into_blocks_under_controls",
     "module m(clk);\n input clk;\n reg r;\n initial r = blk.y | deep.v;\n always @(posedge clk) begin : blk\n"
     "  reg y;\n  y = r;\n end\n always begin #1 begin : deep reg v; v = blk.y; end end\nendmodule\n",
     "", ""},
    // A named block under another statement, or inside a named block, stays out of sight.
    {"blocks_out_of_sight",
     "module m;\n reg r;\n initial disable b1;\n initial disable b2;\n always begin if (r) begin : b1 r = 0; end end\n"
     " always begin : outer begin : b2 #1 r = 1; end end\nendmodule\n",
     "Error 2001 t.v 3: Identifier : b1 reference is not found!\n"
     "Error 2001 t.v 4: Identifier : b2 reference is not found!\n",
     ""},
    // A block visible in the module clashes with a module-level name of its own.
    {"block_named_like_a_net",
     "module m(clk);\n input clk;\n reg r;\n always @(posedge clk) begin : b\n  r = 0;\n end\n wire b;\nendmodule\n",
     "", "Error 2004 t.v 7: Multiple definition of \"b\"!\nWarning 2007 t.v 7: Unreferenced declaration \"b\"!\n"},

    // ---- port connections ----
    {"any_expression_on_an_input_port",
     SUB "module m;\n wire w, y1, y2, y3;\n reg r;\n function f; input i; f = ~i; endfunction\n"
     " initial r = 0;\n s u1(1'b1, y1);\n s u2(r & w, y2);\n s u3(.y(y3), .a(f(r)));\nendmodule\n",
     "", ""},
    {"a_name_on_an_output_port",
     SUB "module m;\n wire w;\n s u1(w, w & w);\n s u2(.a(w), .y(1'b0));\nendmodule\n",
     "", "Error 2011 t.v 4: LValue required!\nError 2011 t.v 5: LValue required!\n"},
    {"any_expression_on_a_primitive_input",
     "primitive p(o, a, b); output o; input a, b; table 0 0 : 0; 1 1 : 1; endtable endprimitive\n"
     "module m;\n wire w, o;\n p u(o, w & w, 1'b0);\nendmodule\n",
     "", ""},

    // ---- delays ----
    {"procedural_delays_take_any_expression",
     "module m;\n reg r;\n integer k;\n initial begin\n  k = 1;\n  #(k + 1);\n  #k r = 0;\n  r = #k 1;\n"
     "  r <= #(k * 2) 0;\n end\nendmodule\n",
     "", ""},
    {"gate_net_and_assignment_delays_are_constant",
     "module m;\n reg r;\n integer k;\n wire #k w = r;\n wire v;\n assign #(k + 1) v = r;\n"
     " and #k g(v, w, r);\nendmodule\n",
     "",
     "Error 2008 t.v 4: Constant expression required!\n"
     "Error 2008 t.v 6: Constant expression required!\n"
     "Error 2008 t.v 7: Constant expression required!\n"},
};

// The lambda names each test after its label in place of a running number, which keeps a test's
// name stable when rows are added or moved.
INSTANTIATE_TEST_SUITE_P(Mends, StandardChecks, ::testing::ValuesIn(cases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.label); });

TEST(StandardBlocks, TheDisableAndTheDottedNameFindTheBlock) {
    Design d(
        "module m(clk);\n input clk;\n reg r;\n initial begin disable blk; r = blk.y; end\n"
        " always @(posedge clk) begin : blk\n  reg y;\n  y = 1;\n end\nendmodule\n");
    ASSERT_EQ(d.log, "");
    // The body of the initial process is a block too, but without a name, so the search goes by
    // name and not just by kind. For a missing identifier text() gives "<null>", which cannot
    // match "blk".
    auto* block = elab_test::find_node(d.module(), [](VIR* x) {
        auto* b = vir_cast<VIR_BlockOfStatement>(x);
        return b && elab_test::text(b->get_blockid()) == "blk";
    });
    ASSERT_NE(block, nullptr);
    auto* disable = elab_test::first<VIR_DisableStatement>(d.module());
    ASSERT_NE(disable, nullptr);
    EXPECT_EQ(disable->get_task_or_block()->get_target(), block);
    VIR_IdExpression* dotted = elab_test::ref(d.module(), "blk", 4, 1);
    ASSERT_NE(dotted, nullptr);
    // A dotted name carries two links: the declaration is what its first part names, here the
    // block, and the target is what the whole path reaches, here the register y inside it.
    EXPECT_EQ(dotted->get_declaration(), block);
    EXPECT_EQ(dotted->get_target(), elab_test::decl<VIR_RegisterDeclaration>(block, "y"));
    EXPECT_EQ(d.unlinked(), "");
}

// The design of the issue: several modules in ANSI style with shared directions and parameter
// keywords pass the checks, and their ports are those of the same design written out.
const char* const kAnsiShared =
    "module regs #(parameter W = 32, D = 4, parameter signed [3:0] S = -1, T = 2)\n"
    " (input clk, resetn, input [W-1:0] din, dsel, output reg [31:0] a, b, output wire signed [7:0] y, z);\n"
    " always @(posedge clk or negedge resetn)\n"
    "  if (!resetn) begin a <= 0; b <= 0; end\n"
    "  else begin a <= din; b <= dsel; end\n"
    " assign y = a[7:0] + S, z = b[7:0] + T + D;\n"
    "endmodule\n"
    "module top(input clk, rst_n, input [31:0] x1, x2, output [31:0] o1, o2);\n"
    " wire signed [7:0] p, q;\n"
    " regs #(32, 4, -1, 2) u(clk, rst_n, x1, x2, o1, o2, p, q);\n"
    " regs v(.clk(clk), .resetn(rst_n), .din(x1 + x2), .dsel(32'd0), .a(), .b(), .y(), .z());\n"
    "endmodule\n";
// The same design with each shared direction, type and range repeated: dsel takes [W-1:0] from
// din, b takes reg [31:0] from a, and T takes signed [3:0] from S. Module names, port names and
// port order must stay in step with kAnsiShared, since the test pairs modules by name and ports by
// position.
const char* const kAnsiWrittenOut =
    "module regs #(parameter W = 32, parameter D = 4, parameter signed [3:0] S = -1, parameter signed [3:0] T = 2)\n"
    " (input clk, input resetn, input [W-1:0] din, input [W-1:0] dsel, output reg [31:0] a, output reg [31:0] b,"
    " output wire signed [7:0] y, output wire signed [7:0] z);\n"
    " always @(posedge clk or negedge resetn)\n"
    "  if (!resetn) begin a <= 0; b <= 0; end\n"
    "  else begin a <= din; b <= dsel; end\n"
    " assign y = a[7:0] + S, z = b[7:0] + T + D;\n"
    "endmodule\n"
    "module top(input clk, input rst_n, input [31:0] x1, input [31:0] x2, output [31:0] o1, output [31:0] o2);\n"
    " wire signed [7:0] p, q;\n"
    " regs #(32, 4, -1, 2) u(clk, rst_n, x1, x2, o1, o2, p, q);\n"
    " regs v(.clk(clk), .resetn(rst_n), .din(x1 + x2), .dsel(32'd0), .a(), .b(), .y(), .z());\n"
    "endmodule\n";

// The shared form must first pass on its own; only then are its ports compared with those of the
// written-out form, which shows that each inherited property reached the later names of a group.
TEST(StandardDesign, AnsiStyleWithSharedDirectionsPassesTheChecks) {
    Checked shared(kAnsiShared);
    ASSERT_EQ(shared.design.parse_errors, 0) << shared.design.parse_log;
    EXPECT_EQ(shared.design.log, "");
    EXPECT_EQ(shared.log, "");
    EXPECT_EQ(shared.errors, 0);
    EXPECT_EQ(shared.design.unlinked(), "");

    Checked written_out(kAnsiWrittenOut);
    ASSERT_EQ(written_out.design.parse_errors, 0) << written_out.design.parse_log;
    EXPECT_EQ(written_out.log, "");
    // Pairs 8 ports in regs and 6 in top. The trace adds the module's name to a failure, as the
    // port index alone would fit both.
    for (const char* name : {"regs", "top"}) {
        SCOPED_TRACE(name);
        auto* a = shared.design.module(name)->get_list_of_ports();
        auto* b = written_out.design.module(name)->get_list_of_ports();
        ASSERT_TRUE(a && b);
        // Must stop the test on a mismatch, because the loop uses one index for both lists.
        ASSERT_EQ(a->size(), b->size());
        for (std::size_t i = 0; i < a->size(); ++i) {
            // vir_cast gives null for a node of another kind, so the assertion after it also
            // proves that each port is a signal declaration before its properties are read.
            auto* pa = vir_cast<VIR_SignalDeclaration>((*a)[i]);
            auto* pb = vir_cast<VIR_SignalDeclaration>((*b)[i]);
            ASSERT_TRUE(pa && pb) << i;
            EXPECT_EQ(elab_test::text(pa->get_name()), elab_test::text(pb->get_name()));
            EXPECT_EQ(pa->get_port_type(), pb->get_port_type());
            EXPECT_EQ(pa->get_net_type(), pb->get_net_type());
            EXPECT_EQ(pa->get_var_type(), pb->get_var_type());
            EXPECT_EQ(pa->get_is_signed(), pb->get_is_signed());
            // A scalar port such as clk has no msb, so presence is compared first and the
            // expressions only when both exist. A range lost on dsel would fail here.
            EXPECT_EQ(pa->get_msb() == nullptr, pb->get_msb() == nullptr);
            if (pa->get_msb() && pb->get_msb()) {
                // The bounds belong to two separate trees, so they are compared by content through
                // the dereferenced nodes; the pointers would differ even for equal bounds such as
                // W-1.
                EXPECT_TRUE(*pa->get_msb() == *pb->get_msb()) << i;
            }
        }
    }
}

}  // namespace
