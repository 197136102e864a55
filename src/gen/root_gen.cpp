#include "ir/root.h"

static const char* const not_converted = "//VIR not converted!";

int VIR2SystemC::generate_h(std::string& out, int, int, VR_StringList&) {
    out += not_converted;
    return 0;
}

int VIR2SystemC::generate_cpp(std::string& out, int, int, VR_StringList&) {
    out += not_converted;
    return 0;
}
