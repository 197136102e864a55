// Fixed texts of processes, statements, timing and system tasks.
#pragma once

#include "ir/root.h"

namespace proc_text {

// Event texts of a name, by how the name is generated: [signal, port].
extern const char* const change_event[2];    // ".value_changed_event()"
extern const char* const posedge_event[2];   // waits and operands
extern const char* const negedge_event[2];
extern const char* const posedge_item[2];    // sensitivity items
extern const char* const negedge_item[2];

extern const char* const edge_temp_prefix;   // "edg_"
extern const char* const edge_temp_infix;    // "_tmp_"

// Refusals (after "#error ").
extern const char* const not_an_event;        // "Event expression can not be an Expression"
extern const char* const not_a_single_bit;    // "Edge event expression must be a single bit!"
extern const char* const local_without_event;  // "@(%s): a variable of a task, ..."
extern const char* const wildcard_in_body;
extern const char* const too_few_arguments;   // a format with more conversions than arguments
extern const char* const system_task_refused; // "system task $%s is not translated"
extern const char* const readmem_arguments;
extern const char* const dump_dropped;
extern const char* const disable_refused;   // "disable %s" of a block that does not enclose it         // Warning: $dumpvars and the like

// The name of an empty argument position.

// Process names.
extern const char* const always_process;   // "always_process_"
extern const char* const initial_process;  // "initial_process_"
extern const char* const monitor_process;  // "monitor_process_"
extern const char* const nonblocking_process;  // "nonblocking_process_"


}  // namespace proc_text
