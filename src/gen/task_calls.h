// Calls of user tasks: what a task enable that is not a system call writes.
#pragma once

#include <string>

#include "ir/nodes.h"

namespace gen {

int task_call_h(VIR_TaskEnable& call, std::string& out, int mode, int indent, VR_StringList& strs);
int task_call_cpp(VIR_TaskEnable& call, std::string& out, int mode, int indent, VR_StringList& strs);

}  // namespace gen
