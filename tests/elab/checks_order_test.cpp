// The order of the checks: designs with several findings each, whose logs show in which order
// a module, a function, an instance, a primitive, a path and the statements report them.
#include <gtest/gtest.h>

#include "checks_fixture.h"

namespace {

using checks_test::Case;

class CheckOrder : public ::testing::TestWithParam<Case> {};

TEST_P(CheckOrder, LogsInOrder) { checks_test::expect_log(GetParam()); }

const Case cases[] = {
    // The module's name, then the directions of all ports, then each port, then each item;
    // a second module of the same name reports at its own name.
    {"module",
     "module m(a, b, y);\n output [r:0] y;\n input b;\n reg r;\n wire w;\n assign y = 1'b0;\nendmodule\n"
     "module m;\nendmodule\n",
     "Error 2003 t.v 1: Dircetion of port \"a\" not specified!\n"
     "Warning 2007 t.v 3: Unreferenced declaration \"b\"!\n"
     "Error 2008 t.v 2: Constant expression required!\n"
     "Warning 2007 t.v 5: Unreferenced declaration \"w\"!\n"
     "Error 2004 t.v 8: Multiple definition of \"m\"!\n"},
    // Declarations and body first, then the name clashes, inputs, return range and result.
    {"function",
     "module m;\n reg r, q;\n function [q:0] f;\n  integer f;\n  begin\n   #1 r = 0;\n   $display(r);\n  end\n"
     " endfunction\n initial r = f(r);\nendmodule\n",
     "Error 2004 t.v 4: Multiple definition of \"f\"!\n"
     "Warning 2007 t.v 4: Unreferenced declaration \"f\"!\n"
     "Error 2102 t.v 6: Function body contains procedural timing controls!\n"
     "Error 2101 t.v 7: Illegal Task enable display inside the function!\n"
     "Error 2109 t.v 4: Conflict f variable declaration with function name.\n"
     "Warning 2104 t.v 9: There isn't any input signals in the function.\n"
     "Error 2008 t.v 3: Constant expression required!\n"
     "Warning 2105 t.v 3: Function f should have a return value.\n"
     "Error 2201 t.v 10: Number of actuals and formals does not match in function f calling.\n"},
    // Range and label, parameter count, connection count, then each connection's shape and
    // direction: an expression on the input passes, a register on the output does not, and
    // the number beyond the last port has no port to drive. The wire named like the label is
    // checked before the instance counts it.
    {"module_instance",
     SUB "module m;\n reg r;\n wire x;\n initial r = 0;\n s #(1, 2) x [r:0] (r + 1, r, 1'b0);\nendmodule\n",
     "Warning 2007 t.v 4: Unreferenced declaration \"x\"!\n"
     "Error 2008 t.v 6: Constant expression required!\n"
     "Error 2004 t.v 6: Multiple definition of \"x\"!\n"
     "Error 2021 t.v 6: Number of parameters doesn't match with the number of declared parameters!\n"
     "Error 2009 t.v 6: Number of port connections is not matched!\n"
     "Error 2012 t.v 6: OUPUT or INOUT port must be connected to net!\n"},
    // Per named connection: unknown name, repeats (one message per earlier use), shape, direction.
    {"named_connections",
     SUB "module m;\n reg r;\n initial r = 0;\n s u(.a(r), .y(r), .z(r),\n .y(r + 1),\n .y(r));\nendmodule\n",
     "Error 2012 t.v 5: OUPUT or INOUT port must be connected to net!\n"
     "Error 2013 t.v 5: Port name \"z\" not found in actual module!\n"
     "Error 2014 t.v 6: Port name \"y\" specified more than one time!\n"
     "Error 2011 t.v 6: LValue required!\n"
     "Error 2014 t.v 7: Port name \"y\" specified more than one time!\n"
     "Error 2014 t.v 7: Port name \"y\" specified more than one time!\n"
     "Error 2012 t.v 7: OUPUT or INOUT port must be connected to net!\n",
     true},
    // Output port, input ports, the ports' own checks, left-over declarations, then the first
    // table row that does not fit.
    {"primitive",
     "primitive p(o, a, b, c);\n input o;\n output b;\n input a;\n reg c;\n table\n  0 0 : 0;\n  1 1 1 : 1;\n"
     " endtable\nendprimitive\n",
     "Error 2005 t.v 2: First port of UDP \"o\" must be output!\n"
     "Error 2006 t.v 3: Port \"b\" must be input, because it's not first port!\n"
     "Error 2003 t.v 1: Dircetion of port \"c\" not specified!\n"
     "Error 2004 t.v 5: Multiple definition of \"c\"!\n"
     "Warning 2007 t.v 5: Unreferenced declaration \"c\"!\n"
     "Error 2015 t.v 1: Number of input don't match UDP p inputs.\n"},
    // Every source in order, then every destination.
    {"module_path",
     "module m(a, y, z);\n input a; output y;\n inout z;\n wire w;\n assign y = a;\n specify\n"
     "  (w, y, a *> a, w, z) = 1;\n endspecify\nendmodule\n",
     "Error 2401 t.v 7: Path Source must be a module port.\n"
     "Error 2402 t.v 7: Path Source must have input or inout direction.\n"
     "Error 2403 t.v 7: Path Destination can not have input direction.\n"
     "Error 2404 t.v 7: Path Destination must be a module port.\n"},
    // The elements of a concatenation in order, nested ones in place; a function's name is
    // refused in a concatenation even inside the function, and outside it anywhere.
    {"procedural_targets",
     "module m;\n reg r;\n wire w;\n parameter P = 1;\n function f;\n  input a;\n  {f, r} = a;\n endfunction\n"
     " initial begin\n  {P, {w, r}} = 0;\n  f = 1;\n  w[0] = 1;\n end\n initial r = f(r);\nendmodule\n",
     "Error 2602 t.v 7: Incompatible Identidier  f type declaration.\n"
     "Warning 2105 t.v 5: Function f should have a return value.\n"
     "Error 2602 t.v 10: Incompatible Identidier  P type declaration.\n"
     "Error 2302 t.v 10: Left-hand side of procedural assignment (w) in concatenation must be a reg.\n"
     "Error 2602 t.v 11: Incompatible Identidier  f type declaration.\n"
     "Error 2302 t.v 12: Left-hand side of procedural assignment (w) must be a reg.\n"},
    // An input port inside a concatenation, a parameter as target (2602, not 2301), a delay.
    {"continuous_assignments",
     "module m(a, y);\n input a; output y;\n reg r;\n parameter P = 1;\n assign {y, {a, r}} = 3'b0;\n"
     " assign P = a;\n assign #r y = a;\nendmodule\n",
     "Error 2301 t.v 5: Left-hand side of continuous assignment (a) must be a net.\n"
     "Error 2602 t.v 6: Incompatible Identidier  P type declaration.\n"
     "Error 2008 t.v 7: Constant expression required!\n"},
    // Statements hand the checks down in field order. The initial and step assignments of a
    // for loop are plain assignments, whose targets are not checked.
    {"statements",
     "module m;\n reg r;\n wire w;\n initial begin\n  case (r)\n   1: #w r = 0;\n   default: disable r;\n"
     "  endcase\n  for (w = 0;\n   r; r = r)\n   w = 1;\n  wait (r) r;\n end\nendmodule\n",
     "Error 2603 t.v 7: Identifire r is not a block of statement.\n"
     "Error 2302 t.v 11: Left-hand side of procedural assignment (w) must be a reg.\n"
     "Error 2202 t.v 12: \"r\" is not a task.\n"},
};

INSTANTIATE_TEST_SUITE_P(Combined, CheckOrder, ::testing::ValuesIn(cases), checks_test::case_name);

}  // namespace
