/*
 * Holds the diagnostics of the checks as constant records of severity, code and text, together
 * with the function that writes them to the error stream. A check picks a record and passes it to
 * check_log with the node concerned and, where the text has a %s, the name to show. The position
 * in the output comes from that node. Some codes are shared by several records, so a code alone
 * does not identify a message. Whether a rule is broken is decided by the caller; nothing here
 * tests it.
 */
#include "elab/messages_checks.h"

#include "driver/messages.h"
#include "ir/root.h"

namespace check_msg {
// A const object at namespace scope is local to its source file unless it was declared extern
// before, so a new record also needs an extern declaration in the header before other files can
// use it.
const Message path_terminal_not_found = {Error, 2001, "Identifier : %s not found!\n"};
const Message port_direction_missing = {Error, 2003, "Dircetion of port \"%s\" not specified!\n"};
const Message multiple_definition = {Error, 2004, "Multiple definition of \"%s\"!\n"};
// This record and the next split a primitive's port list by position: for ports (q, a, b), a q
// that is not an output gets 2005, and a or b that is not an input gets 2006.
const Message udp_first_port_not_output = {Error, 2005, "First port of UDP \"%s\" must be output!\n"};
const Message udp_later_port_not_input = {Error, 2006, "Port \"%s\" must be input, because it's not first port!\n"};
// A warning among errors; the only other records with this severity are 2104 and 2105.
const Message unreferenced = {Warning, 2007, "Unreferenced declaration \"%s\"!\n"};
const Message constant_required = {Error, 2008, "Constant expression required!\n"};

const Message port_count = {Error, 2009, "Number of port connections is not matched!\n"};
const Message recursive_instance = {Error, 2010, "Recursive Instantiation not allowed!\n"};
const Message lvalue_required = {Error, 2011, "LValue required!\n"};
const Message output_to_register = {Error, 2012, "OUPUT or INOUT port must be connected to net!\n"};
const Message port_name_not_found = {Error, 2013, "Port name \"%s\" not found in actual module!\n"};
const Message port_name_repeated = {Error, 2014, "Port name \"%s\" specified more than one time!\n"};
const Message udp_row_width = {Error, 2015, "Number of input don't match UDP %s inputs.\n"};
const Message path_concatenation = {Error, 2017, "Concatenation not allowed here.\n"};
const Message path_hierarchical = {Error, 2018, "Hierarchical naming not allowed here.\n"};
const Message parameter_count = {Error, 2021,
                                 "Number of parameters doesn't match with the number of declared parameters!\n"};

const Message task_in_function = {Error, 2101, "Illegal Task enable %s inside the function!\n"};
const Message function_timing_control = {Error, 2102, "Function body contains procedural timing controls!\n"};
// Shares code 2102 with the general timing control message, while the blocking form below has
// 2103.
const Message function_nonblocking_timed = {Error, 2102,
                                            "Function body contains non-blocking assignment with timing controls!\n"};
const Message function_blocking_timed = {Error, 2103,
                                         "Function body contains blocking assignment with timing controls!\n"};
const Message function_without_input = {Warning, 2104, "There isn't any input signals in the function.\n"};
const Message function_without_result = {Warning, 2105, "Function %s should have a return value.\n"};
const Message function_wait = {Error, 2107, "Function body contains wait statement!\n"};
// Three records under one code, differing only in the kind of declaration that clashes with the
// function's name.
const Message function_name_register = {Error, 2109, "Conflict %s register declaration with function name.\n"};
const Message function_name_variable = {Error, 2109, "Conflict %s variable declaration with function name.\n"};
const Message function_name_signal = {Error, 2109, "Conflict %s signal declaration with function name.\n"};

// Tasks and functions share 2201 for a wrong argument count and 2202 for a name of the wrong kind;
// only the text tells them apart.
const Message task_argument_count = {Error, 2201,
                                     "Number of actuals and formals does not match in task %s enabling.\n"};
const Message function_argument_count = {Error, 2201,
                                         "Number of actuals and formals does not match in function %s calling.\n"};
const Message not_a_task = {Error, 2202, "\"%s\" is not a task.\n"};
const Message not_a_function = {Error, 2202, "\"%s\" is not a function.\n"};

// The target rules are opposite: a continuous assignment needs a net (2301), a procedural one a
// reg (2302). In `{a, b} = c;` the element form below names the offending part of the
// concatenation.
const Message continuous_target = {Error, 2301, "Left-hand side of continuous assignment (%s) must be a net.\n"};
const Message procedural_target = {Error, 2302, "Left-hand side of procedural assignment (%s) must be a reg.\n"};
const Message procedural_target_element = {
    Error, 2302, "Left-hand side of procedural assignment (%s) in concatenation must be a reg.\n"};
const Message force_target_element = {Error, 2303, "Left-hand side of procedural assignment (%s) must be a reg.\n"};
// This text has no %s, so unlike the element form above it cannot show the name of the target.
const Message force_target = {Error, 2303, "Left-hand side of procedural-continuous assignment must be a reg.\n"};

const Message path_source_not_port = {Error, 2401, "Path Source must be a module port.\n"};
const Message path_source_direction = {Error, 2402, "Path Source must have input or inout direction.\n"};
// Sources and destinations are judged differently: a source must be input or inout, while a
// destination is refused only for being an input, so an inout port suits both ends of a path.
const Message path_destination_input = {Error, 2403, "Path Destination can not have input direction.\n"};
const Message path_destination_not_port = {Error, 2404, "Path Destination must be a module port.\n"};

const Message defparam_not_parameter = {Error, 2601, "Identifire %s is not a Parameter.\n"};
const Message incompatible_target = {Error, 2602, "Incompatible Identidier  %s type declaration.\n"};
const Message disable_not_block = {Error, 2603, "Identifire %s is not a block of statement.\n"};
}  // namespace check_msg

void check_log(const check_msg::Message& message, const VIR* at, const std::string& arg) {
    // Without an error stream the message is dropped silently, so checks can run before one is set
    // up.
    if (!errStream) return;
    errStream->Logg(message.severity, message.code, at ? at->get_line_number() : 0, at ? at->get_file_name() : nullptr,
                    format_msg(message.text, arg));
}
