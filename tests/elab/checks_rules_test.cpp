// The rules behind the checks: what passes (the sequential idiom, task and function
// arguments, recursion, generate contents), what counts (formal arguments, return
// assignments, uses) and the cases where one construct meets two rules.
#include <gtest/gtest.h>

#include "checks_fixture.h"

namespace {

using checks_test::Case;

class CheckRules : public ::testing::TestWithParam<Case> {};

TEST_P(CheckRules, LogExactly) { checks_test::expect_log(GetParam()); }

const Case cases[] = {
    // ---- procedural targets ----
    {"ports_with_a_register_type_may_be_written",
     "module m(clk, d, q, p);\n input clk, d;\n output reg q;\n output p;\n reg p;\n always @(posedge clk) begin\n"
     "  q <= d;\n  p <= d;\n end\nendmodule\n",
     ""},
    {"task_and_function_arguments_may_be_written",
     "module m;\n reg r;\n task t;\n  input a;\n  output b;\n  begin a = 0; b = a; end\n endtask\n"
     " function f;\n  input x;\n  begin x = 1; f = x; end\n endfunction\n initial begin t(r, r); r = f(r); end\n"
     "endmodule\n",
     ""},
    {"output_net_written",
     "module m(q);\n output q;\n initial q = 0;\nendmodule\n",
     "Error 2302 t.v 3: Left-hand side of procedural assignment (q) must be a reg.\n"},
    // The register stays an item of its own: the port found first is a net.
    {"register_declared_before_its_output",
     "module m(q);\n reg q;\n output q;\n initial q = 0;\nendmodule\n",
     "Error 2004 t.v 2: Multiple definition of \"q\"!\n"
     "Warning 2007 t.v 2: Unreferenced declaration \"q\"!\n"
     "Error 2302 t.v 4: Left-hand side of procedural assignment (q) must be a reg.\n"},
    {"force_and_release_are_not_checked",
     "module m;\n wire w;\n initial begin force w = 1; release w; end\n initial deassign w;\nendmodule\n",
     "Error 2303 t.v 4: Left-hand side of procedural-continuous assignment must be a reg.\n"},

    // ---- calls and functions ----
    {"only_formal_arguments_are_counted",
     "module m;\n reg r;\n task t;\n  input a;\n  reg tmp;\n  tmp = a;\n endtask\n function f;\n  input a;\n"
     "  integer i;\n  begin i = a; f = i; end\n endfunction\n initial begin t(r); r = f(r); end\nendmodule\n",
     ""},
    {"task_enabled_without_arguments",
     "module m;\n reg r;\n task t;\n  input a, b;\n  r = a | b;\n endtask\n task u;\n  r = 0;\n endtask\n"
     " initial begin t; u; end\nendmodule\n",
     "Error 2201 t.v 10: Number of actuals and formals does not match in task t enabling.\n"},
    {"recursive_function_and_task",
     "module m;\n reg r;\n function f;\n  input a;\n  f = f(a);\n endfunction\n task t;\n  input a;\n  t(a);\n"
     " endtask\n initial begin t(r); r = f(r); end\nendmodule\n",
     ""},
    {"one_return_assignment_is_enough",
     "module m1;\n reg r, fx;\n function f;\n  input a;\n  if (a) f = 1; else fx = 1;\n endfunction\n"
     " initial r = f(r);\nendmodule\nmodule m2;\n reg r, fx;\n function f;\n  input a;\n  fx = a;\n endfunction\n"
     " initial r = f(r);\nendmodule\n",
     "Warning 2105 t.v 11: Function f should have a return value.\n"},
    {"system_task_in_a_function",
     "module m;\n reg r;\n function f;\n  input a;\n  begin $display(a); f = a; end\n endfunction\n"
     " initial r = f(r);\nendmodule\n",
     "Error 2101 t.v 5: Illegal Task enable display inside the function!\n"},
    {"disable_a_named_block",
     "module m;\n reg r;\n always begin : b\n  r = 0;\n  disable b;\n end\nendmodule\n",
     ""},
    {"delays_of_parameters_and_literals",
     "module m;\n parameter D = 2;\n reg r;\n initial begin #D r = 0; #(D + 1) r = 1; #3 r = 0; end\nendmodule\n",
     ""},

    // ---- instances ----
    {"instance_of_an_undeclared_module",
     "module m;\n wire w;\n n u(w);\nendmodule\n",
     ""},
    {"indirect_recursion_is_not_reported",
     "module a(x);\n input x;\n b u(x);\nendmodule\nmodule b(x);\n input x;\n a u(x);\nendmodule\n",
     ""},
    {"parameters_of_the_body_count_local_ones_do_not",
     "module s1(a); input a; parameter P = 1; endmodule\nmodule s2(a); input a; localparam L = 1; endmodule\n"
     "module m;\n wire w;\n s1 #(2) u1(w);\n s2 #(2) u2(w);\nendmodule\n",
     "Warning 2007 t.v 1: Unreferenced declaration \"a\"!\n"
     "Warning 2007 t.v 2: Unreferenced declaration \"a\"!\n"
     "Warning 2007 t.v 2: Unreferenced declaration \"L\"!\n"
     "Error 2021 t.v 6: Number of parameters doesn't match with the number of declared parameters!\n"},
    {"register_to_a_port_without_direction",
     "module s(a); endmodule\nmodule m;\n reg r;\n initial r = 0;\n s u(r);\nendmodule\n",
     "Error 2003 t.v 1: Dircetion of port \"a\" not specified!\n"
     "Error 2012 t.v 5: OUPUT or INOUT port must be connected to net!\n"},
    // A register may go to a port left empty in the header: it is bound to nothing.
    {"register_to_an_empty_port",
     "module s(a, , c); input a, c; endmodule\nmodule m;\n reg r;\n initial r = 0;\n s u(r, r, r);\nendmodule\n",
     "Warning 2007 t.v 1: Unreferenced declaration \"a\"!\n"
     "Warning 2007 t.v 1: Unreferenced declaration \"c\"!\n"},
    // A connection without a port is reported once, for the count.
    {"connections_beyond_the_ports",
     SUB "module m;\n wire w;\n s u(w, w, 1'b0);\nendmodule\n",
     "Error 2009 t.v 4: Number of port connections is not matched!\n"},
    {"two_instances_with_one_label",
     SUB "module m;\n wire w;\n s u(w, w);\n s u(w, w);\nendmodule\n",
     "Error 2004 t.v 5: Multiple definition of \"u\"!\n"},
    // A constant may drive a primitive's input, not its output.
    {"primitive_instance_connections",
     "primitive p(o, a); output o; input a; table 0 : 0; endtable endprimitive\nmodule m;\n reg r;\n"
     " initial r = 0;\n p u(r, 1'b1);\n p v(1'b0, r);\n p x(w, r & r);\nendmodule\n",
     "Error 2012 t.v 5: OUPUT or INOUT port must be connected to net!\n"
     "Error 2011 t.v 6: LValue required!\n"},
    // Output and inout ports bind names; any expression may drive an input port (a constant,
    // an operator, a function call), and empty parentheses leave the ports of a module that has
    // some unmatched.
    {"expressions_on_inputs",
     SUB "module m;\n wire w;\n function f; input i; f = i; endfunction\n s u(w & w, w);\n"
     " s v(.a(1'b1), .y(w));\n s x();\n s z(f(w), w);\nendmodule\n",
     "Error 2009 t.v 7: Number of port connections is not matched!\n"},
    {"expressions_on_outputs",
     SUB "module t(a, b); input a; inout b; assign b = a; endmodule\nmodule m;\n wire w;\n s u(w, w & w);\n"
     " s v(.a(w), .y(1'b0));\n t x(w, ~w);\n t z(.b({w, w}), .a(w));\nendmodule\n",
     "Error 2011 t.v 5: LValue required!\n"
     "Error 2011 t.v 6: LValue required!\n"
     "Error 2011 t.v 7: LValue required!\n"},
    {"gate_range_and_delay",
     "module m;\n wire w;\n reg r;\n initial r = 0;\n and #(r) g [r:0] (w, r, r);\nendmodule\n",
     "Error 2008 t.v 5: Constant expression required!\n"
     "Error 2008 t.v 5: Constant expression required!\n"},

    // Ports written as expressions are covered by the directions of their names; a port
    // written without an expression has nothing to declare.
    {"ports_written_as_expressions",
     "module m(a, b[0], .c(d), .e(), {f, g});\n input a, d, f;\n output [1:0] b;\n wire g;\n"
     " assign b = {a, d, f, g};\nendmodule\n",
     "Error 2003 t.v 4: Dircetion of port \"g\" not specified!\n"
     "Warning 2007 t.v 1: Unreferenced declaration \"e\"!\n"},
    // Their outside names are no names of the module (an inside name may equal one), their
    // names' net and register declarations join the directions, and their connections follow
    // the direction of their names.
    {"ports_written_as_expressions_connected",
     "module s(.a(b), .b(a), .c({d, e}), .q({p, r}));\n input b, d, e; output a, p, r;\n reg p; wire a, r;\n"
     " wire c;\n assign a = b, c = d & e, r = c;\n always @(*) p = d;\nendmodule\n"
     "module m;\n reg x; reg [1:0] y; wire w; wire [1:0] z; reg v;\n"
     " initial begin x = 0; y = 0; end\n s u(x, w, y, z);\n s t(.a(x), .b(v), .c(y), .q(z));\nendmodule\n",
     "Error 2012 t.v 12: OUPUT or INOUT port must be connected to net!\n"},

    // ---- names and uses ----
    {"wire_named_like_its_module",
     "module m;\n wire m;\n assign m = 1'b0;\nendmodule\n",
     ""},
    {"unused_parameters",
     "module m;\n parameter P = 1;\n localparam L = 2;\nendmodule\n",
     "Warning 2007 t.v 3: Unreferenced declaration \"L\"!\n"},
    {"declaration_named_like_a_process_block",
     "module m;\n reg r;\n always begin : b\n  r = 0;\n end\n wire b;\nendmodule\n",
     "Error 2004 t.v 6: Multiple definition of \"b\"!\n"
     "Warning 2007 t.v 6: Unreferenced declaration \"b\"!\n"},
    {"generate_contents_are_not_checked",
     "module m;\n generate\n  if (1) begin : g\n   reg r;\n   wire w;\n   initial w = r;\n   m u();\n  end\n"
     " endgenerate\nendmodule\n",
     ""},
};

INSTANTIATE_TEST_SUITE_P(Rules, CheckRules, ::testing::ValuesIn(cases), checks_test::case_name);

}  // namespace
