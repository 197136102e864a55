// What a node writes when its kind has no generators of its own.
#include "gen/texts.h"
#include "ir/root.h"

int VIR2SystemC::generate_h(std::string& out, int, int, VR_StringList&) {
    out += gen_text::not_converted;
    return 0;
}

int VIR2SystemC::generate_cpp(std::string& out, int, int, VR_StringList&) {
    out += gen_text::not_converted;
    return 0;
}
