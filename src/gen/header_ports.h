// Module header ports written as expressions: a port named otherwise outside (.q(y)), a select
// (b[3:0], .hi(bus[7:4])) or a concatenation (.a({b, c})) of the module's own direction
// declarations. The outside sees one port of the expression's width by its outside name; the
// module's processes see the names inside.
//
// A port named otherwise is the inside port itself, which the class also offers under the
// outside name (a reference member), so the two are one channel, as in Verilog. For a select or
// a concatenation the class has a port of its own; the names inside it are ports bound to
// channels of the class, and the signal handler copies between the two: the port's bits into
// the names of an input (written through sc_inout ports), the names' bits into the port of an
// output. Instances of such a module bind their connections by name.
#pragma once

#include <string>

#include "ir/nodes.h"

namespace gen {

// Works out the header ports of a module that are written as expressions, before its analysis
// and before any instance of it is bound.
void prepare_header_ports(VIR_ModuleDeclaration& m, int indent);

// The header port of a port list entry that is written as an expression; null for any other
// entry (a direction declaration, an empty port).
const VIR_ModuleDeclaration::HeaderPort* header_port(const VIR_Declaration* entry);

// The module has entries that its class cannot offer at their position: empty ports and ports
// written as expressions. Connections by position then bind by name.
bool binds_by_name(const VIR_ModuleDeclaration& m);

// The class binds this direction declaration to a channel of its own.
bool bound_inside(const VIR_SignalDeclaration& decl);
// Its port member's direction: an input that the signal handler writes is an sc_inout.
VR_PortType member_direction(const VIR_SignalDeclaration& decl);
// Declares the channel of a direction declaration bound inside and binds it in the constructor.
void bind_inside(VIR_SignalDeclaration& decl);

// Writes the member of a header port entry in the interface ports: the port made for an
// expression, the reference under the outside name, or the refusal.
int write_header_port(std::string& out, VIR_PortDeclaration& entry, int indent);

// The signal handler's copies between the ports made for expressions and the names inside.
int write_header_port_copies(VIR_ModuleDeclaration& m);

}  // namespace gen
