// Where a node the grammar builds comes from, and the stamp that records it on the node.
#pragma once

#include "ir/root.h"

struct SourcePos {
    int line;
    const char* file;
};

template <class T>
T* stamped(T* node, SourcePos pos) {
    Set_LineFileName(node, pos.line, pos.file);
    return node;
}
