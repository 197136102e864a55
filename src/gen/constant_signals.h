// Literals on instance ports: the constant signals that stand for them.
#pragma once

#include <string>

#include "ir/nodes.h"

namespace gen {

// A literal on a port: a constant signal of the module, named by the literal and by the port's
// type, declared and driven once. An output refuses it.
int bind_constant(std::string& out, VIR_Number& n, int mode, int indent);

}  // namespace gen
