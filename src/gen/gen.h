// Helpers that every generator of SystemC text shares.
#pragma once

#include <functional>
#include <string>

#include "ir/nodes.h"

class VIR_ModuleDeclaration;
class VIR_SourceText;

namespace gen {

// Appends n tabs.
void tabs(std::string& out, int n);

// Ends the line in progress, so that what follows starts a line of its own.
void fresh_line(std::string& out);

// A refusal line: "#error " text, on a line of its own. Refused constructs stop the C++
// compiler that builds the model exactly there.
void refuse(std::string& out, const char* text);
// "#error VIR_<Kind> not converted!" for a kind that is not translated.
void refuse_kind(std::string& out, VR_Kind kind);

// The empty string list handed to children that share none with their caller. Cleared on
// every call, so that nothing one child left in it reaches another.
VR_StringList& no_list();

// The module whose text buffers a node fills, from the node's module link; null outside
// modules (primitives, generate constructs).
VIR_ModuleDeclaration* module_of(VIRCodeGen_Block* module_ptr);
// The design root of a module, from its scope link.
VIR_SourceText* root_of(VIR_ModuleDeclaration* module);

// Reads a text as a base-10 integer the way strtol does: leading blanks, an optional sign,
// then digits up to the first non-digit; no digits read as 0.
long read_decimal(const std::string& text);

// The characters a generated file name may hold: letters, digits and '_'; every other
// character becomes '_', so that no unit name can reach outside the input's folder.
std::string file_safe(const std::string& name);

// "<base>_<unit>": the name of a unit's header and body files without folder and extension,
// also the include key of its header. base is the unit's source file name up to its first '.'.
std::string unit_file_stem(const VIR* unit);

// The headers of runtime/ that generated code calls into.
enum RuntimeHeader : unsigned {
    runtime_print = 1u << 0,    // lumo_print.h: the print tasks
    runtime_sched = 1u << 1,    // lumo_sched.h: $strobe, $monitor, delayed non-blocking writes
    runtime_signal = 1u << 2,   // lumo_signal.h: signals that blocking assignments write
    runtime_readmem = 1u << 3,  // lumo_readmem.h: $readmemh and $readmemb
    runtime_types = 1u << 4,    // lumo_types.h: integer types of widths that depend on parameters
    runtime_nets = 1u << 5,     // lumo_nets.h: nets whose drivers resolve in a way of their own
};
// Includes a runtime header in the module's header file, once. A worker notes headers only
// for the unit it writes: another unit's notes are its own worker's (each unit notes what its
// own text uses), so no two workers change one unit's list.
void use_runtime(VIR_ModuleDeclaration* module, RuntimeHeader header);
// The unit this worker writes while it lives.
class WritingUnit {
public:
    explicit WritingUnit(const VIR_Declaration* unit);
    ~WritingUnit();
    WritingUnit(const WritingUnit&) = delete;
    WritingUnit& operator=(const WritingUnit&) = delete;

private:
    const VIR_Declaration* outer;
};

// A signal that blocking assignments write: a lumo_signal, whose writes they commit at once.
bool written_at_once(const VIR2SystemC_Declaration& decl);
// A signal that procedural assignments write: a lumo_signal, whose blocking writes show at
// once and whose non-blocking writes land once the time step's active events have settled.
bool ordered_writes(const VIR2SystemC_Declaration& decl);
// An output or inout port.
bool output_port(const VIR_SignalDeclaration& port);
// The channel of a port, or a net, is a lumo_signal that the port's writes commit: the port's
// module writes it with "=" and reads it, here or further down the hierarchy.
bool commits_through(const VIR2SystemC_Declaration& decl);
// The channel of a port, or a net, is a lumo_signal: the port's writes commit, or, written by
// "<=", land at the end of the time step, here or further down the hierarchy.
bool ordered_channel(const VIR2SystemC_Declaration& decl);
// A signal that several processes write: a lumo_shared_signal, to which writes of parts give
// only their bits.
bool written_by_many(const VIR2SystemC_Declaration& decl);

// The head of an out-of-class member definition: the module's template head, "\nvoid ",
// the class name with its template arguments, "::", the name and "() \n{\n".
void process_definition_head(std::string& out, const VIR_ModuleDeclaration* module,
                             const std::string& process_name);

// The value of a C++ integer constant expression of numbers, parentheses and + - * / % (a
// width of parameters once an instance's values stand in them); false for any other text.
bool constant_value(const std::string& text, long long& value);

// A value that drives z: a literal with z digits, a conditional with such a branch, a
// concatenation with such a part (scanned in VR_XZ_SCAN_GEN).
bool holds_z(VIR_Expression* value, int indent);

// A four-valued vector value (sc_lv, a part of one) of the given width read as an unsigned
// integer, every bit kept: .to_uint() up to 32 bits, .to_uint64() up to 64, lumo_value<W>
// beyond them or for a width of parameters.
std::string four_valued_as_integer(const std::string& value, const std::string& width);

// Generated code calls the helpers of runtime/lumo_expr.h: the file being written includes it.
void note_runtime_helpers();
// Whether they were noted since the last call, which forgets them.
bool take_runtime_helpers();

// Held while a constant expression is written (a parameter's value as a constant member, a
// template argument or default; a declared bound), where a call of a user function, a member
// function, cannot stand.
class ConstantValue {
public:
    ConstantValue();
    ~ConstantValue();
    ConstantValue(const ConstantValue&) = delete;
    ConstantValue& operator=(const ConstantValue&) = delete;
    static bool held();

private:
    bool saved_;
};

// Replaces every identifier of a C++ text for which value_of gives a text; member names (after
// '.', "->" or "::"), numbers and the insides of string and character literals stay. One pass.
std::string substitute_names(const std::string& text,
                             const std::function<const std::string*(const std::string&)>& value_of);

// text, written inside the class of module, with the names of the module's local parameters
// replaced by their values in parentheses (their names again replaced): for text written where
// those members are not declared, such as the template head's defaults and instances in
// other modules. members_too: the parameters that are members too (real, time, wider than 64
// bits), for the template head, which precedes every member.
std::string expand_local_parameters(VIR_ModuleDeclaration& module, const std::string& text, int indent,
                                    bool members_too = false);
// Indexes the module's local parameters for expand_local_parameters, once; done for every
// module before its text is written, since other modules' instances expand them too.
void index_local_parameters(VIR_ModuleDeclaration& module);

// The analysis pass (VR_ANALYSIS_GEN) of a called function or task, once per module: the first
// call runs it and keeps what it wrote into its output ("1" for a body that waits); every call
// then writes that into out. A call inside the body's own analysis finds it in progress, so a
// recursive function or task ends.
int analyse_once(VIR* subprogram, VIRCodeGen_Block* module_ptr, std::string& out, int indent);

}  // namespace gen
