/*
 * Expands the .def lists into text tables indexed by kind or enumeration value, and picks an
 * enumeration's table by its QVAL code.
 */
#include "ir/names.h"

const char* const VR_KIND_TEXT[VR_KIND_COUNT] = {
#define VIR_KIND(num, Name, ENUMERATOR, Parent, abstract, scope) #Name,
#include "ir/kinds.def"
#undef VIR_KIND
};

#define VR_ENUM(Type, code) const char* const Type##_TEXT[] = {
#define VR_E(name) #name,
#define VR_ENUM_END(Type) };
#include "ir/enums.def"
#undef VR_ENUM
#undef VR_E
#undef VR_ENUM_END

const char* const VR_Boolean_TEXT[2] = {"False", "True"};

// value indexes the table directly, so it must be an enumerator of the type with that code.
const char* vr_enum_text(QVAL_Types code, int32_t value) {
    // Switched as int because codes 7 to 31 have no named enumerator in QVAL_Types.
    switch (static_cast<int>(code)) {
#define VR_ENUM(Type, code_) \
    case code_:              \
        return Type##_TEXT[value];
#define VR_E(name)
#define VR_ENUM_END(Type)
#include "ir/enums.def"
#undef VR_ENUM
#undef VR_E
#undef VR_ENUM_END
        default:
            return nullptr;
    }
}
