// What the behavioural and structural node builders share: handing one node to several holders,
// growing a list, and the name of an empty connection.
#pragma once

#include "frontend/source_pos.h"
#include "ir/nodes.h"

namespace build {

// One more reference for a second holder; empty stays empty.
template <class T>
T* share(T* node) {
    return node ? node->get_a_copy() : nullptr;
}

// Hands a node to the first holder as it is and to every later one with one more reference.
template <class T>
T* hand_out(T* node, bool first) {
    return first ? node : share(node);
}

// Appends an element to a list (made when there is none yet); an empty element adds nothing.
template <class T>
VIR_List<T>* append(VIR_List<T>* list, T* element) {
    if (!list) list = new VIR_List<T>();
    list->append_element_list(element);
    return list;
}

// The name that an empty connection or argument refers to.
inline constexpr const char* kNotConnected = "LUMO_NOT_CONNECTED";

}  // namespace build
