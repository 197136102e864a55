// Expressions on instance ports. A port binds to a signal, so a connection that is not a plain
// name (a literal, a select, a concatenation, an operator, a call) gets a temporary signal of
// the module that its signal handler keeps equal to the expression (an input), or writes back
// into the selected bits (an output).
#pragma once

#include <string>

#include "gen/expr_types.h"
#include "gen/port_binding.h"

namespace gen {

// The port that an instance binds a connection to, for as long as the connection writes its
// binding; the temporaries take its type. Gates bind without one: their terminals are bits.
class BindingPort {
public:
    BindingPort(const BoundPort& port, const std::string& member);
    ~BindingPort();
    BindingPort(const BindingPort&) = delete;
    BindingPort& operator=(const BindingPort&) = delete;
    static const BoundPort* port();
    static const std::string& member();

private:
    const BoundPort* saved_port_;
    std::string saved_member_;
};

// A temporary's name: wanted with every character that a C++ name cannot hold made '_', then
// "_" and line appended until no temporary of the module has it. The name is taken.
std::string unique_temporary(VIR_ModuleDeclaration& m, const std::string& wanted, int line);
// Declares a temporary signal among the module's members.
void add_temporary(VIR_ModuleDeclaration& m, const std::string& type, const std::string& name);
// The signal handler wakes when item changes (once per item).
void handler_reads(VIR_ModuleDeclaration& m, const std::string& item);

// The channel of a temporary that holds a value of type t (four-valued when four) on the port
// being bound: the port's own channel when known.
std::string temporary_channel(const ExprType& t, bool four);
// What a temporary on the port being bound holds: the port's width, else the value's own.
AssignTarget bound_target(const ExprType& own);
// The port being bound is four-valued (a resolved channel).
bool bound_four_valued();

// An input binding of a value that only reads: a temporary named after wanted (made unique),
// declared, driven by the signal handler with e sized by the port, and the handler sensitive
// to what e reads. Appends the temporary's name to out.
int bind_value(std::string& out, VIR_Expression* e, const std::string& wanted, int indent);

// An output binding of bits of nets (a select, a concatenation) to a resolved port: a view
// of those bits (lumo_net_view of runtime/lumo_nets.h), named after wanted, through which the
// port drives them as a driver of its own (drive: the statements that write value v into the
// nets) and reads their resolved value, which the signal handler gives it. Appends its name.
int bind_view(std::string& out, VIR_Expression* e, const std::string& wanted, const std::string& drive, int indent);

// Writes source, a value with bit access as wide as target, into target: a name, a select, or
// a concatenation of those split into its parts from the least significant one up; statements
// at indent, local copies of vectors declared once in list.
void write_parts(VIR_Expression* target, const std::string& source, std::string& out, int indent, VR_StringList& list);

// The name a temporary of an operator or call is made from: its operands and its operator
// (a + b gives ab_plus_exp, s ? a : b if_s_then_a_else_b).
std::string temporary_name(const VIR_Expression* e, int indent);

}  // namespace gen
