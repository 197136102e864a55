// What the generators of processes, statements, timing controls and system tasks share.
#pragma once

#include <string>
#include <vector>

#include "ir/nodes.h"

namespace proc_gen {

// Option -d clears it: no waits are written and no process becomes a thread for one.
bool honour_delays();

// A process's member function name: "<prefix><line>", made unique in the module (two processes
// may come from one source line through a macro or an include). Kept in `name` once chosen.
const std::string& process_name(std::string& name, const char* prefix, const VIR* construct,
                                VIRCodeGen_Block* module_ptr);

// The module around a scope (a block, task or function of it); null outside modules.
VIR_ModuleDeclaration* module_around(VIRCodeGen_Block* scope);
// The task or function whose body a scope is or is inside; null for none.
VIR_TaskDeclaration* enclosing_subprogram(VIRCodeGen_Block* scope);
inline bool in_subprogram(VIRCodeGen_Block* scope) { return enclosing_subprogram(scope) != nullptr; }

// Blocking writes of a target (an assignment, a task's output or inout): in the analysis its
// variables are marked to become signals whose writes commit at once (lumo_signal); after the
// write, lumo_commit of each such signal makes the next statement read the new value.
void mark_blocking_target(VIR* target);
std::vector<std::string> committed(VIR* target);  // the names to commit
void commit_lines(VIR* target, std::string& out, int indent);
// Non-blocking writes of a target: its variables (memories too) and output ports become
// signals whose uncommitted writes land at the end of the time step (lumo_signal).
void mark_nonblocking_target(VIR* target);

// An assignment that writes at once: a blocking one, also in a fork-join branch (which
// elaboration marks non-blocking).
inline bool blocking(const VIR_BlockingAssignment& a) { return a.get_IsBlocking() || a.blocking_in_fork; }

// The declaration a name or select resolves to; null for other expressions.
VIR_Declaration* declaration_of(VIR* expression);
// A plain name (not a select) and its text.
bool is_plain_name(const VIR* expression);
const char* name_text(const VIR_IdExpression* e);

// How a name is generated decides its event texts.
enum class Generated { signal, port, other };
Generated generated_as(const VIR_Declaration* decl);

// A control that names an edge or a named event: a process sensitive to it must not run
// before it happens (dont_initialize).
bool waits_for_event(const VIR_EventControl* ec);
// The constructor lines after a process registration: its sensitive line from its leading event
// control (under @*, what reader reads) and dont_initialize where that waits for an event.
int sensitivity_lines(VIR_EventControl& ec, VIR& reader, std::string& out, int indent);

// The value of a name or select has more than one bit (an edge then means its bit 0).
bool multi_bit(const VIR_Declaration* decl);

// The one-bit signal "edg_<name>_tmp_<index>" that the signal handler keeps equal to the bit
// `bit_text` of the name's value, declared once per module, the handler sensitive to the
// name. The handler line is written at every call, or with `once` only with the declaration.
// Returns the temporary's name.
std::string edge_temporary(VIR_ModuleDeclaration* module, VIR_IdExpression* name, const std::string& index,
                           const std::string& bit_text, int indent, bool once);

// A delay as a time value: "sc_time(5*10, SC_NS)".
int delay_time(const VIR_DelayControl& d, std::string& out, int mode, int indent);
// The times of each value a delay has (rise, fall, turn-off), "sc_time(2, SC_NS)".
int delay_times(const VIR_DelayControl& d, std::vector<std::string>& times, int indent);
// A delay value that SystemC's time and wait calls take as it is (a literal, a real, an int);
// any other is written as double(value), a count of time units all the same.
bool native_count(VIR_Expression* value);
// A delay written as the literal 0 (lumo_wait_zero of runtime/lumo_sched.h).
bool zero_delay(const VIR_DelayControl& d);

// The events of the operands that have one (signals; no constants, no variables of tasks or
// blocks), joined with " | ": what a wait on an expression of them waits for.
int join_events(std::string& out, const std::vector<VIR_Expression*>& operands, int indent);

// A statement between braces, one tab deeper, in the statement pass.
int braced(VIR_Statement* st, std::string& out, int indent, VR_StringList& list);

// The text of a child into a fresh string.
std::string text_of(VIR* node, int mode, int indent, int* result = nullptr);

// While a process with @* is analysed, the sensitivity pass over its statement also marks
// what they read as referenced, so that every name of its sensitive line is a signal.
class MarkReads {
public:
    MarkReads();
    ~MarkReads();
    static bool active();

private:
    bool saved_;
};
// The process (an always or initial construct) or the function or task body whose statements
// the analysis pass walks. Writes found meanwhile are the process's; a body (body_of: its
// module) keeps its writes in its module, and each call counts them for the calling process
// (writes_of_call).
class WritingScope {
public:
    // log: the writes are kept there instead of counted.
    explicit WritingScope(const VIR* writer, std::vector<VIR_Declaration*>* log = nullptr);
    WritingScope(const VIR* subprogram, VIR_ModuleDeclaration* body_of);
    ~WritingScope();
    // The writer of the walk in progress; null outside processes and bodies.
    static const VIR* writer();

private:
    const VIR* saved_writer_;
    std::vector<VIR_Declaration*>* saved_log_;
};
// Counts writes kept in a log as the given writer's (kept in the log of the walk in progress,
// if it keeps one).
void count_writes(const VIR* writer, const std::vector<VIR_Declaration*>& written);
// The variables that an assignment target writes (names, selects, the parts of a
// concatenation): a module variable written by two processes gets many_writers.
void note_write(VIR* target);
// A call of a function or task whose body has been analysed: its writes are the caller's.
void writes_of_call(const VIR* subprogram, VIRCodeGen_Block* module_ptr);

// The sensitivity items of an expression that a statement reads (and, under MarkReads, the
// analysis of it).
int sensitivity_of(VIR_Expression* e, std::string& out, int indent, VR_StringList& list);

}  // namespace proc_gen
