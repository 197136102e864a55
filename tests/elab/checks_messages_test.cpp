// Every diagnostic of the semantic checks, each from a small design that logs it alone (or
// with the warnings it cannot avoid), with its exact line: severity, code, file, line, text.
#include <gtest/gtest.h>

#include "checks_fixture.h"

namespace {

using checks_test::Case;

// The fixture holds no state of its own. Each Case carries a whole Verilog source, which
// expect_log parses afresh, so the cases do not depend on one another or on their order.
class CheckMessages : public ::testing::TestWithParam<Case> {};

// expect_log first parses and elaborates the text without checking it and stops if there was a
// parse error. For a case with at_named_connection set it then fills in missing positions, and
// only after that runs the checks, because the messages take their line from those positions. The
// whole log is compared for equality: an additional, missing or reordered message fails the case
// just as a wrong line number does. Messages of elaboration are kept in a separate log, which is
// printed on failure but is not part of the comparison.
TEST_P(CheckMessages, LogExactly) { checks_test::expect_log(GetParam()); }

const Case cases[] = {
    // ---- modules and declarations ----
    {"port_without_direction",
     "module m(a, y);\n output y;\n assign y = 1'b0;\nendmodule\n",
     "Error 2003 t.v 1: Dircetion of port \"a\" not specified!\n"},
    {"second_declaration",
     "module m(y);\n output y;\n wire w;\n wire w;\n assign y = w;\nendmodule\n",
     "Error 2004 t.v 4: Multiple definition of \"w\"!\n"
     "Warning 2007 t.v 4: Unreferenced declaration \"w\"!\n"},
    {"instance_label_of_a_wire",
     "module m(y, a);\n output y; input a;\n wire x;\n and x(y, a, a);\nendmodule\n",
     "Warning 2007 t.v 3: Unreferenced declaration \"x\"!\n"
     "Error 2004 t.v 4: Multiple definition of \"x\"!\n"},
    {"unreferenced_wire",
     "module m;\n wire w;\nendmodule\n",
     "Warning 2007 t.v 2: Unreferenced declaration \"w\"!\n"},
    {"bound_not_constant",
     "module m;\n reg r;\n reg [r:0] q;\n initial q = r;\nendmodule\n",
     "Error 2008 t.v 3: Constant expression required!\n"},
    {"defparam_of_a_wire",
     SUB "module m;\n wire w;\n s u(w, w);\n defparam u.y = 2;\nendmodule\n",
     "Error 2601 t.v 5: Identifire u.y is not a Parameter.\n"},

    // ---- blocks, tasks, functions, primitives ----
    {"primitive_port_without_direction",
     "primitive p(o, a);\n output o;\n table\n 0 : 0;\n endtable\nendprimitive\n",
     "Error 2003 t.v 1: Dircetion of port \"a\" not specified!\n"},
    {"primitive_first_port_input",
     "primitive p(o, a);\n input o;\n input a;\n table\n 0 : 0;\n endtable\nendprimitive\n",
     "Error 2005 t.v 2: First port of UDP \"o\" must be output!\n"},
    {"primitive_later_port_output",
     "primitive p(o, a);\n output o;\n output a;\n table\n 0 : 0;\n endtable\nendprimitive\n",
     "Error 2006 t.v 3: Port \"a\" must be input, because it's not first port!\n"},
    {"primitive_row_too_wide",
     "primitive p(o, a, b);\n output o;\n input a, b;\n table\n 0 0 : 0;\n 0 0 1 : 1;\n 1 : 1;\n endtable\n"
     "endprimitive\n",
     "Error 2015 t.v 1: Number of input don't match UDP p inputs.\n"},
    {"primitive_declaration_left_over",
     "primitive p(q, a);\n reg q;\n output q;\n input a;\n table\n 0 : ? : 0;\n endtable\nendprimitive\n",
     "Error 2004 t.v 2: Multiple definition of \"q\"!\n"
     "Warning 2007 t.v 2: Unreferenced declaration \"q\"!\n"},
    // A function carries the line where its declaration ends.
    {"function_without_input",
     "module m;\n reg r;\n function f;\n  reg x;\n  f = x;\n endfunction\n initial r = f(0);\nendmodule\n",
     "Warning 2104 t.v 6: There isn't any input signals in the function.\n"
     "Error 2201 t.v 7: Number of actuals and formals does not match in function f calling.\n"},
    {"function_without_result",
     "module m;\n reg r;\n function f;\n  input a;\n  r = a;\n endfunction\n initial r = f(1);\nendmodule\n",
     "Warning 2105 t.v 3: Function f should have a return value.\n"},
    {"function_range_not_constant",
     "module m;\n reg r;\n reg [3:0] w;\n function [w:0] f;\n  input a;\n  f = a;\n endfunction\n"
     " initial w = f(r);\nendmodule\n",
     "Error 2008 t.v 4: Constant expression required!\n"},
    {"function_register_named_like_it",
     "module m;\n reg r;\n function f;\n  input a;\n  reg f;\n  f = a;\n endfunction\n initial r = f(1);\nendmodule\n",
     "Error 2004 t.v 5: Multiple definition of \"f\"!\n"
     "Warning 2007 t.v 5: Unreferenced declaration \"f\"!\n"
     "Error 2109 t.v 5: Conflict f register declaration with function name.\n"},
    {"function_variable_named_like_it",
     "module m;\n reg r;\n function f;\n  input a;\n  integer f;\n  f = a;\n endfunction\n"
     " initial r = f(1);\nendmodule\n",
     "Error 2004 t.v 5: Multiple definition of \"f\"!\n"
     "Warning 2007 t.v 5: Unreferenced declaration \"f\"!\n"
     "Error 2109 t.v 5: Conflict f variable declaration with function name.\n"},
    {"function_input_named_like_it",
     "module m;\n reg r;\n function f;\n  input f;\n  f = 1;\n endfunction\n initial r = f(1);\nendmodule\n",
     "Error 2004 t.v 4: Multiple definition of \"f\"!\n"
     "Warning 2007 t.v 4: Unreferenced declaration \"f\"!\n"
     "Error 2109 t.v 4: Conflict f signal declaration with function name.\n"},

    // ---- instances, connections, paths ----
    {"too_many_connections",
     SUB "module m;\n wire w;\n s u(w, w, w);\nendmodule\n",
     "Error 2009 t.v 4: Number of port connections is not matched!\n"},
    {"primitive_instance_with_an_extra_input",
     "primitive p(o, a);\n output o;\n input a;\n table\n 0 : 0;\n endtable\nendprimitive\n"
     "module m;\n wire w;\n p u(w, w, w);\nendmodule\n",
     "Error 2009 t.v 10: Number of port connections is not matched!\n"},
    {"number_on_an_output",
     SUB "module m;\n wire w;\n s u(w,\n 1'b0);\nendmodule\n",
     "Error 2011 t.v 5: LValue required!\n"},
    {"register_on_an_output",
     SUB "module m;\n reg r;\n initial r = 0;\n s u(r, r);\nendmodule\n",
     "Error 2012 t.v 5: OUPUT or INOUT port must be connected to net!\n"},
    {"unknown_port_name",
     SUB "module m;\n wire w;\n s u(.a(w),\n .z(w));\nendmodule\n",
     "Error 2013 t.v 5: Port name \"z\" not found in actual module!\n"},
    {"port_name_twice",
     SUB "module m;\n wire w;\n s u(.a(w),\n .a(w));\nendmodule\n",
     "Error 2014 t.v 5: Port name \"a\" specified more than one time!\n", true},
    {"parameter_to_a_module_without",
     SUB "module m;\n wire w;\n s #(4) u(w, w);\nendmodule\n",
     "Error 2021 t.v 4: Number of parameters doesn't match with the number of declared parameters!\n"},
    {"continuous_assignment_to_a_register",
     "module m;\n reg r;\n assign r = 1'b1;\n initial $display(r);\nendmodule\n",
     "Error 2301 t.v 3: Left-hand side of continuous assignment (r) must be a net.\n"},
    {"continuous_assignment_to_a_parameter",
     "module m;\n parameter P = 1;\n assign P = 1'b1;\nendmodule\n",
     "Error 2602 t.v 3: Incompatible Identidier  P type declaration.\n"},
    {"path_from_a_concatenation",
     "module m(a, b, y);\n input a, b; output y;\n assign y = a & b;\n specify\n ({a, b} => y) = 1;\n endspecify\n"
     "endmodule\n",
     "Error 2017 t.v 5: Concatenation not allowed here.\n"},
    {"path_from_a_hierarchical_name",
     SUB "module m(a, y);\n input a; output y;\n s u(a, y);\n specify\n (u.a => y) = 1;\n endspecify\nendmodule\n",
     "Error 2018 t.v 6: Hierarchical naming not allowed here.\n"},
    {"path_from_an_unknown_name",
     "module m(a, y);\n input a; output y;\n assign y = a;\n specify\n (b => y) = 1;\n endspecify\nendmodule\n",
     "Error 2001 t.v 5: Identifier : b not found!\n"},
    {"path_from_a_wire",
     "module m(a, y);\n input a; output y;\n wire w = a;\n assign y = w;\n specify\n (w => y) = 1;\n endspecify\n"
     "endmodule\n",
     "Error 2401 t.v 6: Path Source must be a module port.\n"},
    {"path_from_an_output",
     "module m(a, y, z);\n input a; output y, z;\n assign y = a;\n assign z = a;\n specify\n (z => y) = 1;\n"
     " endspecify\nendmodule\n",
     "Error 2402 t.v 6: Path Source must have input or inout direction.\n"},
    {"path_to_an_input",
     "module m(a, b);\n input a, b;\n specify\n (a => b) = 1;\n endspecify\nendmodule\n",
     "Error 2403 t.v 4: Path Destination can not have input direction.\n"},
    {"path_to_a_wire",
     "module m(a);\n input a;\n wire w = a;\n specify\n (a => w) = 1;\n endspecify\nendmodule\n",
     "Error 2404 t.v 5: Path Destination must be a module port.\n"},

    // ---- statements and expressions ----
    // A continuous assignment's delay must be constant; a procedural delay takes any expression.
    {"delay_not_constant",
     "module m;\n reg r;\n wire w, v;\n assign #w v = r;\n assign w = r;\n initial #w r = 1;\nendmodule\n",
     "Error 2008 t.v 4: Constant expression required!\n"},
    {"task_enabled_in_a_function",
     "module m;\n reg r;\n task t;\n  r = 0;\n endtask\n function f;\n  input a;\n  begin\n   f = a;\n   t;\n"
     "  end\n endfunction\n initial r = f(1);\nendmodule\n",
     "Error 2101 t.v 3: Illegal Task enable t inside the function!\n"},
    {"timing_control_in_a_function",
     "module m;\n reg r;\n function f;\n  input a;\n  #1 f = a;\n endfunction\n initial r = f(1);\nendmodule\n",
     "Error 2102 t.v 5: Function body contains procedural timing controls!\n"},
    {"timed_nonblocking_in_a_function",
     "module m;\n reg r;\n function f;\n  input a;\n  begin\n   f = a;\n   r <= #1 a;\n  end\n endfunction\n"
     " initial r = f(1);\nendmodule\n",
     "Error 2102 t.v 7: Function body contains non-blocking assignment with timing controls!\n"},
    {"timed_blocking_in_a_function",
     "module m;\n reg r;\n function f;\n  input a;\n  f = #1 a;\n endfunction\n initial r = f(1);\nendmodule\n",
     "Error 2103 t.v 5: Function body contains blocking assignment with timing controls!\n"
     "Warning 2105 t.v 3: Function f should have a return value.\n"},
    {"wait_in_a_function",
     "module m;\n reg r;\n function f;\n  input a;\n  begin\n   f = a;\n   wait (a) r = 1;\n  end\n endfunction\n"
     " initial r = f(1);\nendmodule\n",
     "Error 2107 t.v 7: Function body contains wait statement!\n"},
    {"task_with_too_few_arguments",
     "module m;\n reg r;\n task t;\n  input a, b;\n  r = a & b;\n endtask\n initial t(1);\nendmodule\n",
     "Error 2201 t.v 7: Number of actuals and formals does not match in task t enabling.\n"},
    {"register_enabled_as_a_task",
     "module m;\n reg r;\n initial r;\nendmodule\n",
     "Error 2202 t.v 3: \"r\" is not a task.\n"},
    {"register_called_as_a_function",
     "module m;\n reg r;\n initial r = r(1);\nendmodule\n",
     "Error 2202 t.v 3: \"r\" is not a function.\n"},
    {"procedural_assignment_to_a_wire",
     "module m;\n wire w;\n initial w = 1;\nendmodule\n",
     "Error 2302 t.v 3: Left-hand side of procedural assignment (w) must be a reg.\n"},
    {"procedural_assignment_to_a_wire_in_a_concatenation",
     "module m;\n reg r;\n wire w;\n initial {r, w} = 2'b10;\nendmodule\n",
     "Error 2302 t.v 4: Left-hand side of procedural assignment (w) in concatenation must be a reg.\n"},
    {"procedural_continuous_assignment_to_a_wire",
     "module m;\n wire w;\n initial assign w = 1;\nendmodule\n",
     "Error 2303 t.v 3: Left-hand side of procedural-continuous assignment must be a reg.\n"},
    {"procedural_continuous_assignment_to_a_wire_in_a_concatenation",
     "module m;\n reg r;\n wire w;\n initial assign {r, w} = 2'b10;\nendmodule\n",
     "Error 2303 t.v 4: Left-hand side of procedural assignment (w) must be a reg.\n"},
    {"procedural_assignment_to_a_parameter",
     "module m;\n parameter P = 1;\n initial P = 2;\nendmodule\n",
     "Error 2602 t.v 3: Incompatible Identidier  P type declaration.\n"},
    {"disable_a_task",
     "module m;\n reg r;\n task t;\n  r = 0;\n endtask\n initial disable t;\nendmodule\n",
     "Error 2603 t.v 6: Identifire t is not a block of statement.\n"},
};

// Each entry of the table becomes a test of its own, so a new diagnostic needs only a new entry.
// case_name takes the label as the last part of the name, as in
// Each/CheckMessages.LogExactly/too_many_connections, which can be given to --gtest_filter to run
// one case. GoogleTest accepts only letters, digits and underscores there and refuses duplicates,
// so a label must be unique within the table.
INSTANTIATE_TEST_SUITE_P(Each, CheckMessages, ::testing::ValuesIn(cases), checks_test::case_name);

}  // namespace
