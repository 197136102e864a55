// Calls of user tasks. A first form: the call with its arguments as values; tasks and their
// output arguments are translated with the task declarations.
#include "gen/gen.h"
#include "gen/task_calls.h"

namespace gen {

int task_call_h(VIR_TaskEnable&, std::string&, int, int, VR_StringList&) { return 0; }

int task_call_cpp(VIR_TaskEnable& call, std::string& out, int mode, int indent, VR_StringList&) {
    if (mode == VR_LOCAL_DECL_GEN) return 0;
    tabs(out, indent);
    if (call.get_name())
        if (int r = call.get_name()->generate_cpp(out, mode, indent + 1, no_list())) return r;
    out += "(";
    if (call.get_params())
        for (std::size_t k = 0; k < call.get_params()->size(); ++k) {
            if (k) out += ", ";
            if (VIR_Expression* a = (*call.get_params())[k])
                if (int r = a->generate_cpp(out, VR_RVALUE_GEN, indent + 1, no_list())) return r;
        }
    out += ");\n";
    return 0;
}

}  // namespace gen
