// Literals: integer numbers.
#include <cstdio>

#include "gen/gen.h"
#include "ir/nodes.h"

namespace {

// The value of a based literal's digits as an unsigned 32-bit number ("%u").
std::string based_value(const VIR_Number& n) {
    static const unsigned bits_per_digit[] = {0, 1, 3, 4};
    unsigned value = 0;
    for (const char* d = n.get_digits(); d && *d; ++d) {
        char c = *d;
        unsigned v = c >= '0' && c <= '9' ? unsigned(c - '0') : c >= 'a' && c <= 'f' ? unsigned(c - 'a' + 10)
                   : c >= 'A' && c <= 'F' ? unsigned(c - 'A' + 10) : 0;
        value = (value << bits_per_digit[n.get_base()]) | v;
    }
    char text[16];
    std::snprintf(text, sizeof text, "%u", value);
    return text;
}

std::string value_text(const VIR_Number& n) {
    if (n.get_base() == VR_DECIMAL_BASE) {
        std::string text = n.get_sign() == VR_MINUS_UB ? "-" : "";
        if (n.get_digits()) text += n.get_digits();
        return text;
    }
    return based_value(n);
}

}  // namespace

int VIR2SystemC_Number::generate_h(std::string& out, int mode, int, VR_StringList&) {
    if (mode == VR_WIDTH_GEN)
        out = get_size() ? get_size() : "32";
    else if (mode == VR_RVALUE_GEN || mode == VR_NAME_PART_GEN)
        out += value_text(*static_cast<VIR_Number*>(this));
    return 0;
}

int VIR2SystemC_Number::generate_cpp(std::string& out, int mode, int, VR_StringList&) {
    if (mode != VR_LOCAL_DECL_GEN) out += value_text(*static_cast<VIR_Number*>(this));
    return 0;
}
