#include "ir/copy.h"

#include <cstdlib>
#include <type_traits>

#include "ir/nodes.h"

namespace vir_copy_detail {

// Copies the fields of one data layer, listed once in its VIR_FIELDS.
template <class C>
struct Copier {
    C* dst;
    const C* src;
    void operator()(const char*, char* C::*m) {
        char* copy = vir_copy_text(src->*m);
        vir_free_text(dst->*m);
        dst->*m = copy;
    }
    template <class T>
    void operator()(const char*, T* C::*m) {
        dst->*m = static_cast<T*>(vir_deep_copy(src->*m));
    }
    template <class T>
    void operator()(const char*, T C::*m) {
        dst->*m = src->*m;
    }
};

// The rows of the kinds table without a data layer of their own: the root (whose header is
// stamped apart), the list (copied through list_deep_copy) and the end marker. Inside this
// namespace they hide the global names.
struct VIRBase_VIR {};
struct VIRBase_List {};
struct VIRBase_NO_KIND {};

template <class C>
void copy_layer(VIR* dst, const VIR* src) {
    if constexpr (std::is_base_of_v<VIR, C>) {
        Copier<C> c{static_cast<C*>(dst), static_cast<const C*>(src)};
        C::fields(c);
    }
}

// copy_chain_<Kind>: the kind's own layer, then its parent's chain, down to the root.
#define VIR_KIND(num, Name, ENUMERATOR, Parent, abstract, scope)            \
    [[maybe_unused]] void copy_chain_##Name(VIR* dst, const VIR* src) {     \
        copy_layer<VIRBase_##Name>(dst, src);                               \
        if (vir_kinds::Name != vir_kinds::Parent) copy_chain_##Parent(dst, src); \
    }
#include "ir/kinds.def"
#undef VIR_KIND

// A new node of a kind with a factory, its layers copied; null for an abstract kind.
#define MAKE_0(Name)                        \
    {                                       \
        VIR* dst = VIR_##Name::get();       \
        copy_chain_##Name(dst, src);        \
        return dst;                         \
    }
#define MAKE_1(Name) return nullptr;
VIR* make_copy(const VIR* src) {
    switch (src->get_kind()) {
#define VIR_KIND(num, Name, ENUMERATOR, Parent, abstract, scope) \
    case ENUMERATOR:                                              \
        MAKE_##abstract(Name)
#include "ir/kinds.def"
#undef VIR_KIND
    default:
        return nullptr;
    }
}
#undef MAKE_0
#undef MAKE_1

}  // namespace vir_copy_detail

VIR* vir_deep_copy(const VIR* node) {
    if (!node) return nullptr;
    if (node->get_kind() == VR_LIST_KIND) return node->list_deep_copy(&vir_deep_copy);
    VIR* copy = vir_copy_detail::make_copy(node);
    if (!copy) return nullptr;
    Set_LineFileName(copy, node->get_line_number(), node->get_file_name());
    // What two layers keep beside their field lists.
    if (auto* n = vir_cast<VIR_Number>(copy)) n->set_based(vir_cast<VIR_Number>(node)->get_based());
    if (auto* real = vir_cast<VIR_RealNumber>(copy)) real->set_rawValue(vir_cast<VIR_RealNumber>(node)->get_rawValue());
    if (auto* edge = vir_cast<VIR_EdgeInput>(copy)) edge->set_edge_indicator(vir_cast<VIR_EdgeInput>(node)->get_edge_indicator());
    return copy;
}
