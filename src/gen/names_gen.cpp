// References to declared names.
#include "gen/gen.h"
#include "ir/nodes.h"

int VIR2SystemC_IdExpression::generate_h(std::string& out, int mode, int indent, VR_StringList&) {
    if (mode == VR_ANALYSIS_GEN) return 0;
    return get_id() ? get_id()->generate_h(out, mode, indent, gen::no_list()) : 0;
}

int VIR2SystemC_IdExpression::generate_cpp(std::string& out, int mode, int indent, VR_StringList&) {
    if (mode == VR_LOCAL_DECL_GEN) return 0;
    return get_id() ? get_id()->generate_cpp(out, mode, indent, gen::no_list()) : 0;
}
