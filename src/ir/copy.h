// Deep copies of parsed nodes: a second, independent tree equal to the first.
#pragma once

#include "ir/root.h"

// A new node of the node's kind whose data-layer fields hold copies of the node's: texts
// copied, child nodes and node lists copied in turn (a child held twice in the original is
// copied twice), scalars as they are; stamped with the node's line and file name. The layers of
// elaboration and generation keep the values of a new node, so a copy is meant for trees the
// parser builds, before elaboration. The copy compares equal to the node and dumps alike but for
// its ids. Null gives null.
VIR* vir_deep_copy(const VIR* node);

template <class T>
T* vir_deep_copy_of(const T* node) {
    return static_cast<T*>(vir_deep_copy(node));
}
