// Tasks and functions as member functions of the module class, and calls of user tasks.
#pragma once

#include <string>

#include "ir/nodes.h"

namespace gen {

// The half of a task enable that calls a user task (not a system task); the task enable's
// generators hand such calls over with their own arguments.
//  generate_h: in the analysis pass the called task's body is analysed into out, so that a
//  task that waits makes its callers threads; nothing in any other mode.
int user_task_call_h(VIR_TaskEnable& call, std::string& out, int mode, int indent, VR_StringList& list);
//  generate_cpp: the call statement, with copies that carry output and inout arguments back;
//  nothing in the declaration pass (VR_LOCAL_DECL_GEN).
int user_task_call_cpp(VIR_TaskEnable& call, std::string& out, int mode, int indent, VR_StringList& list);

}  // namespace gen
