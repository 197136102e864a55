/*
 * Supplies the text fragments that the generators paste into the SystemC they write, and the
 * messages whose %s slots they fill.
 */
#include "gen/proc_texts.h"

namespace proc_text {

// Index 0 is for a signal and 1 for a port, the order of Generated::signal and Generated::port;
// Generated::other would index past the end.
const char* const change_event[2] = {".value_changed_event()", ".value_changed().find_event()"};
const char* const posedge_event[2] = {".posedge_event()", ".pos().find_event()"};
const char* const negedge_event[2] = {".negedge_event()", ".neg().find_event()"};
// A port may still be unbound when the constructor lists sensitivities, so its item is the event
// finder pos() itself, while a wait needs the event that find_event() returns.
const char* const posedge_item[2] = {".posedge_event()", ".pos()"};
const char* const negedge_item[2] = {".negedge_event()", ".neg()"};

const char* const edge_temp_prefix = "edg_";
const char* const edge_temp_infix = "_tmp_";

const char* const not_an_event = "Event expression can not be an Expression";
const char* const not_a_single_bit = "Edge event expression must be a single bit!";
const char* const local_without_event = "@(%s): a variable of a task, function or named block has no event";
const char* const wildcard_in_body = "@* is translated only as the first control of an always block";
const char* const too_few_arguments = "the format of $%s has more conversions than arguments";
const char* const system_task_refused = "system task $%s is not translated";
const char* const readmem_arguments = "$%s needs a file name and a memory";
const char* const disable_refused = "disable %s: only a named block around this statement in its process can be disabled";
const char* const dump_dropped = "$%s is dropped: the sc_main file writes a VCD of its own\n";


// The construct's source line number follows, as in always_process_42.
const char* const always_process = "always_process_";
const char* const initial_process = "initial_process_";
const char* const monitor_process = "monitor_process_";
const char* const nonblocking_process = "nonblocking_process_";

}  // namespace proc_text
