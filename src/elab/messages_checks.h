// Texts, codes and severities of the semantic checks (option -s). Each text holds at most
// one %s, filled by format_msg.
#pragma once

#include <string>

#include "driver/ErrorLogger.h"

class VIR;

namespace check_msg {
struct Message {
    tag_Error_Severity severity;
    int code;
    const char* text;
};

// Names and declarations
extern const Message path_terminal_not_found;    // 2001, the terminal's name
extern const Message port_direction_missing;     // 2003, the port's name
extern const Message multiple_definition;        // 2004, the name
extern const Message udp_first_port_not_output;  // 2005, the port's name
extern const Message udp_later_port_not_input;   // 2006, the port's name
extern const Message unreferenced;               // 2007 (Warning), the declaration's name
extern const Message constant_required;          // 2008
// Instances and connections
extern const Message port_count;                 // 2009
extern const Message recursive_instance;         // 2010
extern const Message lvalue_required;            // 2011
extern const Message output_to_register;         // 2012
extern const Message port_name_not_found;        // 2013, the connection's name
extern const Message port_name_repeated;         // 2014, the connection's name
extern const Message udp_row_width;              // 2015, the primitive's name
extern const Message path_concatenation;         // 2017
extern const Message path_hierarchical;          // 2018
extern const Message parameter_count;            // 2021
// Functions
extern const Message task_in_function;           // 2101, the task's name
extern const Message function_timing_control;    // 2102
extern const Message function_nonblocking_timed; // 2102
extern const Message function_blocking_timed;    // 2103
extern const Message function_without_input;     // 2104 (Warning)
extern const Message function_without_result;    // 2105 (Warning), the function's name
extern const Message function_wait;              // 2107
extern const Message function_name_register;     // 2109, the function's name
extern const Message function_name_variable;     // 2109, the function's name
extern const Message function_name_signal;       // 2109, the function's name
// Calls
extern const Message task_argument_count;        // 2201, the task's name
extern const Message function_argument_count;    // 2201, the function's name
extern const Message not_a_task;                 // 2202, the name
extern const Message not_a_function;             // 2202, the name
// Assignment targets
extern const Message continuous_target;          // 2301, the target's dotted name
extern const Message procedural_target;          // 2302, the target's dotted name
extern const Message procedural_target_element;  // 2302, the element's dotted name
extern const Message force_target_element;       // 2303, the element's name
extern const Message force_target;               // 2303
// Module paths
extern const Message path_source_not_port;       // 2401
extern const Message path_source_direction;      // 2402
extern const Message path_destination_input;     // 2403
extern const Message path_destination_not_port;  // 2404
// Targets of another kind
extern const Message defparam_not_parameter;     // 2601, the target's dotted name
extern const Message incompatible_target;        // 2602, the target's dotted name
extern const Message disable_not_block;          // 2603, the name
}  // namespace check_msg

// Logs the message at the node's line and file; `arg` fills the message's %s. A null node
// logs without a position.
void check_log(const check_msg::Message& message, const VIR* at, const std::string& arg = std::string());
