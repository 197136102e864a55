// Node kinds, the enumerations of the IR and their text tables.
#pragma once

#include <cstdint>

enum VR_Kind : int32_t {
#define VIR_KIND(num, Name, ENUMERATOR, Parent, abstract, scope) ENUMERATOR = num,
#include "ir/kinds.def"
#undef VIR_KIND
};

constexpr int VR_KIND_COUNT = 109;
extern const char* const VR_KIND_TEXT[VR_KIND_COUNT];

namespace vir_kinds {
struct Info {
    bool abstract;
    bool scope;
};
constexpr Info table[] = {
#define VIR_KIND(num, Name, ENUMERATOR, Parent, abstract, scope) {abstract != 0, scope != 0},
#include "ir/kinds.def"
#undef VIR_KIND
};
// Parent kind numbers, by name, to fill the table above.
enum ByName : int32_t {
#define VIR_KIND(num, Name, ENUMERATOR, Parent, abstract, scope) Name = num,
#include "ir/kinds.def"
#undef VIR_KIND
};
constexpr VR_Kind parents[] = {
#define VIR_KIND(num, Name, ENUMERATOR, Parent, abstract, scope) VR_Kind(ByName::Parent),
#include "ir/kinds.def"
#undef VIR_KIND
};
}  // namespace vir_kinds

static_assert(sizeof(vir_kinds::table) / sizeof(vir_kinds::table[0]) == VR_KIND_COUNT, "109 kinds");
static_assert(VR_LIST_KIND == 86 && VR_GENERATE_CASE_KIND == 107 && VR_NO_KIND == 108, "fixed kind numbers");

constexpr VR_Kind vr_kind_parent(VR_Kind k) { return vir_kinds::parents[k]; }
constexpr bool vr_kind_is_abstract(VR_Kind k) { return vir_kinds::table[k].abstract; }
constexpr bool vr_kind_is_scope(VR_Kind k) { return vir_kinds::table[k].scope; }

// True when kind k is base or derives from it (every kind derives from VR_VIR_KIND).
constexpr bool vr_kind_derives(VR_Kind k, VR_Kind base) {
    if (k < 0 || k >= VR_KIND_COUNT) return false;
    for (;;) {
        if (k == base) return true;
        if (k == VR_VIR_KIND) return false;
        k = vir_kinds::parents[k];
    }
}

namespace vir_kinds {
constexpr bool parents_precede_children() {
    for (int k = 1; k < VR_KIND_COUNT; ++k)
        if (parents[k] >= k) return false;
    return true;
}
constexpr int factory_count() {
    int n = 0;
    for (int k = 1; k < VR_KIND_COUNT - 1; ++k)
        if (!table[k].abstract) ++n;
    return n;
}
}  // namespace vir_kinds
static_assert(vir_kinds::parents_precede_children(), "kind order is declaration order");
static_assert(vir_kinds::factory_count() == 92, "92 kinds have a factory");

// The enumerations: 32-bit, numbered from 0 in the order of their text tables.
#define VR_ENUM(Type, code) enum Type : int32_t {
#define VR_E(name) name,
#define VR_ENUM_END(Type) };
#include "ir/enums.def"
#undef VR_ENUM
#undef VR_E
#undef VR_ENUM_END

#define VR_ENUM(Type, code) extern const char* const Type##_TEXT[];
#define VR_E(name)
#define VR_ENUM_END(Type)
#include "ir/enums.def"
#undef VR_ENUM
#undef VR_E
#undef VR_ENUM_END

enum VR_Boolean : int32_t { VR_FALSE = 0, VR_TRUE = 1 };
extern const char* const VR_Boolean_TEXT[2];

// Value-type codes of dumped parameters.
enum QVAL_Types : int32_t {
    QVAL_BOOL = 0,
    QVAL_STRING = 1,
    QVAL_INT = 2,
    QVAL_INT64 = 3,
    QVAL_FLOAT = 4,
    QVAL_DOUBLE = 5,
    QVAL_KIND = 6,
    // 7 to 31: the enumeration with that code (see enums.def)
    QVAL_NONE = 32,
    QVAL_NODE = 33,
};

// The QVAL code of each enumeration type, for the dump writers.
template <class E>
struct vr_enum_traits;
#define VR_ENUM(Type, code_)                         \
    template <>                                      \
    struct vr_enum_traits<Type> {                    \
        static constexpr QVAL_Types code = QVAL_Types(code_); \
    };
#define VR_E(name)
#define VR_ENUM_END(Type)
#include "ir/enums.def"
#undef VR_ENUM
#undef VR_E
#undef VR_ENUM_END

// Text of a value of the enumeration with QVAL code 7..31; null for other codes.
const char* vr_enum_text(QVAL_Types code, int32_t value);
