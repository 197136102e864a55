// Option -n: the non-blocking assignments of an always or initial construct made only of them
// become process methods of their own, and the construct dissolves into those processes.
#pragma once

#include <string>

#include "ir/nodes.h"

namespace nb_gen {

// Whether the construct dissolves into the processes of its non-blocking assignments. Only
// where every process then runs as the construct would: see the definition.
bool dissolves(const VIR_Always& construct);
bool dissolves(const VIR_Initial& construct);

// The assignment is written as a process of its own (its construct dissolved).
bool own_process(const VIR_BlockingAssignment& a);

// The prototype (VR_DEFAULT_GEN) or the registration (VR_CTOR_GEN) of the assignment's own
// process, into the module's non-blocking process text.
int declare(VIR_BlockingAssignment& a, int mode, int indent);

// Writes the assignment where it stands: its declaration pass or its statement.
using InlineWriter = int (*)(VIR_BlockingAssignment& a, std::string& out, int mode, int indent,
                             VR_StringList& list);

// The definition of the assignment's own process, into the module's non-blocking process
// bodies; nothing where the assignment stands. In VR_QUEUED_WAIT_GEN the wait of the timing
// control in front of the assignment is the last entry of the list, which it takes off.
int define(VIR_BlockingAssignment& a, int mode, VR_StringList& list, InlineWriter write);

}  // namespace nb_gen
