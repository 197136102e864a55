// Checked downcasts by kind: the one place where a node is viewed as a more derived class.
#pragma once

#include "ir/root.h"

// The node as T when its kind is T's kind or derives from it; null otherwise.
template <class T>
T* vir_cast(VIR* node) {
    return node && vr_kind_derives(node->get_kind(), T::KIND) ? static_cast<T*>(node) : nullptr;
}
template <class T>
const T* vir_cast(const VIR* node) {
    return node && vr_kind_derives(node->get_kind(), T::KIND) ? static_cast<const T*>(node) : nullptr;
}

// The node that owns a scope interface: the scope kinds are the only classes with two bases.
inline VIR* vir_of_scope(VIRCodeGen_Block* scope) {
    if (!scope) return nullptr;
    return scope->get_scope_node() ? scope->get_scope_node() : dynamic_cast<VIR*>(scope);
}
template <class T>
T* vir_scope_cast(VIRCodeGen_Block* scope) {
    return vir_cast<T>(vir_of_scope(scope));
}
